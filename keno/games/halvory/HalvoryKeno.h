#pragma once
// HalvoryKeno: the rules of random-multiplier keno, on the next-game multiplier game's classes without its
// next-game multipliers: when Draw begins a multiplier is chosen by weight (MultiplierWeights, in order), and
// when it is above 1 it is revealed during the draw: at the ball after bonusStartValue (1 to 10) released balls
// the draw pauses while a reel flips 17 times through 2..5 (2.798 s), then the chosen value shows and becomes the
// round's HalvoryMultiplier; every card's pay of that round is multiplied by it. A round costs level x 5.
//
// Forced multiplier: in training play, where forced outcomes are allowed, a value above 1 set on the forced-draw
// screen (HalvoryKenoPickScreen) is that round's multiplier; the screen is back at 1 when the next Pick begins.
// Resets: the multiplier is 1 again when Pick ends (ClearLastGame) and on every bet change.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/games/vornic/VornicKeno.h"
#include "keno/ui/KenoPickScreen.h"

namespace Engine {
class Button;
}

namespace Keno::Halvory {

inline constexpr int kCreditsPerLevel = 5;
inline constexpr int kReelFlips = 17;
// The reel's flip times in seconds from its start; the last is the whole reel.
inline constexpr float kFlipTimes[kReelFlips] = {0.07f,  0.166f, 0.272f, 0.366f, 0.472f, 0.571f, 0.788f, 0.903f, 1.028f,
                                                 1.162f, 1.308f, 1.473f, 1.637f, 1.867f, 2.155f, 2.435f, 2.798f};

struct HalvoryMultiplierWeight {
  int Weight = 0;
  int Val = 1;
};

class HalvoryKenoGame : public Vornic::VornicKenoGame {
 public:
  static HalvoryKenoGame* GetInstance();

  // ---- set in the scene
  std::vector<HalvoryMultiplierWeight> MultiplierWeights;
  std::vector<std::string> multiplierHighlightSprites;  // 7: x2, x3, x4, x5, x8, x10, any other

  int HalvoryMultiplier = 1;
  bool isEligibileForBonus = false;
  int bonusStartValue = 0;

  void ClearLastGame() override;
  void SetMultipliers_Next() override {}
  void SetMultipliers_Curr() override {}
  void OnGameStateBegins(GameState state) override;
  void OnBetChanged(int bet) override;
  // Entry 0..5 for 2, 3, 4, 5, 8, 10, entry 6 for any other value; empty without pictures.
  std::string GetMultiplierSprite(int multiplier) const override;
  virtual void OnChosenDrawn(int number);
  virtual Engine::Routine DrawHalvoryMultiplier(std::function<void()> callback);
  virtual void SetBonusEligibility(std::function<void()> callback);
  virtual std::string GetMultiplierHighlightSprite(int multiplier) const;

  // A new list, summed again (the start sums the scene's).
  void SetMultiplierWeights(std::vector<HalvoryMultiplierWeight> weights);
  int TotalMultiplierWeights() const { return _totalMultiplierWeights; }
  int NextMultiplier() const { return _nextMultiplier; }
  // The weighted choice alone (step 2 of SetBonusEligibility): the value of the entry the draw r lands in, or
  // `keep` when no entry is reached.
  static int ChooseWeighted(const std::vector<HalvoryMultiplierWeight>& weights, int total, int keep);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  int _totalMultiplierWeights = 0;
  int _nextMultiplier = 1;

 private:
  static int PictureIndex(int multiplier);
  Engine::EventHandle drawn_;
};

class HalvoryKenoCard : public Vornic::VornicKenoCard {
 public:
  void OnPicked(bool picked) override;
  // The payout, times the round's multiplier when `multiplied`.
  int GetWinnings(bool multiplied) const override;
};

class HalvoryKenoBettingSystem : public Vornic::VornicKenoBettingSystem {
 protected:
  int ChargePerLevel() const override { return kCreditsPerLevel; }
};

class HalvoryKenoGameStateManager : public Vornic::VornicKenoGameStateManager {
 public:
  // Level x 5 through the betting system's current bet.
  void CollectBet() override { VornicKenoGameStateManager::CollectBet(); }
};

class HalvoryKenoGameStateIntercept : public KenoGameStateIntercept {
 public:
  void Intercept(GameState queued) override;
};

class HalvoryKenoDrawAnimation : public Vornic::VornicKenoDrawAnimation {
 public:
  void BeginAnimation() override;
  Engine::Routine DrawChosenLoop() override;
  // Balls released so far this draw.
  int GetDrawCount() const { return drawCount; }
  void PauseDraw(bool shouldPause) { pauseDraw = shouldPause; }
  bool IsPaused() const { return pauseDraw; }
  // The remaining waits of this draw are divided by n (the jam button's 4).
  void SetSpeedMultiplier(int n) { speedMultiplier = std::max(1, n); }
  int SpeedMultiplier() const { return speedMultiplier; }

 protected:
  int speedMultiplier = 1;
  bool pauseDraw = false;
  int drawCount = 0;
};

// The forced-draw screen with its multiplier button: each press steps 1, 2, 3, 4, 5 and round again.
class HalvoryKenoPickScreen : public KenoPickScreen {
 public:
  static constexpr std::array<int, 5> kMultipliers = {1, 2, 3, 4, 5};
  static HalvoryKenoPickScreen* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> multiplierButton;
  Engine::Ref<Engine::GameObject> multiplierGroup;  // with a child picture "IMG_Multiplier"

  int multiplierIndex = 0;
  int HalvoryMultiplier = 1;

  void Clear() override;
  virtual void IncrementMultiplier();

 protected:
  void Start() override;

 private:
  void ShowIndex();
};

class HalvoryKenoAudio : public Vornic::VornicKenoAudio {
 public:
  // ---- set in the scene
  Engine::AudioClip bonusRoll, bonusStop;

  static void PlayBonusRoll();
  static void PlayBonusStop();
};

}  // namespace Keno::Halvory
