#pragma once
// Keno with a bought three-ball draw (Game::FazzerinKeno): a draw that caught some but not all of the spots ends
// in an offer of three more balls for a second bet equal to the round's bet. Bought, the three balls are revealed
// one by one and their catch joins the draw's; the round then pays once, at the round's bet, for the total catch
// (the second bet buys balls, not a higher pay). A banner splits the win into the first win and the bonus win.
// The offer is refused when the credits cannot cover the second bet.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameState.h"
#include "keno/core/KenoPaytable.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class Text;
}

namespace Keno::Fazzerin {

inline constexpr int kBoughtBalls = 3;
inline constexpr float kOfferDelay = 1.785f;  // the bonus-start clip plays out before the offer shows

class FazzerinKenoGame : public KenoGame {
 public:
  static FazzerinKenoGame* GetInstance();

  int baseGameWin = 0;

  // The record's round payout when there is a record, else the field; writing sets both.
  int BaseGameWin() const;
  void SetBaseGameWin(int value);

  // No offer without a catch, at ten spots below 3 caught, at six to nine spots with 1 caught, nor with every
  // spot caught; otherwise there is one.
  static bool ShouldTriggerFazzerin(const KenoPaytable* table, int picks, int hits);
  // With an offer the draw waits for the player's answer in Draw; without one the round collects.
  void DrawAnimationsComplete() override;
  virtual void TriggerFazzerin();
  virtual void CallEnableBonusAnimator();
  // Buys the three balls; false (and nothing taken) when the credits are below the second bet.
  virtual bool StartFazzerin();
  virtual void CancelFazzerin();
};

class FazzerinKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static FazzerinKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> fazzerinBalls;
  std::vector<Engine::Ref<Engine::Text>> fazzerinTexts;
  float fazzerinRotateDuration = 0.4f;

  bool BonusDraw() const { return bonusDraw_; }
  void ClearChosenInstances() override;
  // Reveals the bought balls; the board counts each as it turns; then CollectWinnings.
  virtual Engine::Routine Fazzerin(std::vector<int> values);

 private:
  bool bonusDraw_ = false;
};

class FazzerinKenoBoard : public KenoBoard {
 public:
  // A bought ball on a spot plays the bonus-hit clip.
  void OnChosenDrawn(int number) override;
};

class FazzerinKenoAudio : public KenoAudio {
 public:
  // ---- set in the scene
  Engine::AudioClip bonusStart, bonusAnimation, bonusHit;

  static FazzerinKenoAudio* GetInstance();
  static void PlayBonusStart();
  static void PlayBonusAnimation();
  static void StopBonusAnimation();
  static void PlayBonusHit();

 private:
  Engine::AudioSource* bonusAnimationSource_ = nullptr;
};

class FazzerinKenoPlayBar : public KenoPlayBar {
 public:
  static FazzerinKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> startNewGameButton, fazzerinStartButton;
  Engine::Ref<Engine::GameObject> fazzerinBanner, fazzerinWinBanner, sideBanner;
  Engine::Ref<Engine::Text> winBannerFirstWinLabel, winBannerBonusWinLabel, winBannerTotalWinLabel;
  Engine::Ref<Engine::Animator> bonusRoundAnimator;
  Engine::Ref<Engine::GameObject> bonusRoundObject;  // the animator's object

  void SetupButtons() override;
  void EnableBonusAnimator();
  void DisableBonusAnimator();
  void ShowBanner(bool reveal);
  void ShowBonusCompleteBanner(bool show);
  virtual void OnGameStateBegins(GameState state);
  virtual void StartNewGamePressed();
  virtual void StartFazzerinPressed();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle stateBegins_;
};

}  // namespace Keno::Fazzerin
