#pragma once
// VornicKeno: the rules of next-game multiplier keno: four cards on one draw and one bet level for all of them.
// After every round each card earns a multiplier from its picks and catches (the 9 x 9 table below); the next
// round played at the same level with the same pick count pays that card times it.
//
// Multipliers per card (CardData), [level 0..4][picks 0..8]: `next` is written at CollectWinnings (also when it
// is 1, so a round without an award wipes the one before), moves into `curr` when the next Draw begins (values
// 2 and above only; next goes back to 1), and a bet change resets `curr` at the new level. Nothing is stored.
//
// Charges: a round takes level x 8 credits (GetCurrentBet, GetTotalBet and so CollectBet, the frame's recorded
// bet and the credits check before a start); the bet-changed event carries the level itself.
//
// Round start: the intercept holds Draw while the earned multipliers move into place (1 s and a tier sound when
// any card has one), so the bet is taken and the balls drawn only after the move.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"

namespace Keno::Vornic {

inline constexpr int kCards = 4;
inline constexpr int kLevels = 5;  // levels 0..4 (the scene's maxBet is at most 4)
inline constexpr int kPickRows = 9;  // 0..8 picks (the scene's maximumPicks is at most 8)
inline constexpr int kCreditsPerLevel = 8;
// A card whose unmultiplied win reaches this many times the level slows the rest of the draw (and reads as a
// big win in the pay overview).
inline constexpr int kBigWinPerLevel = 50;

// The multipliers of one card; out-of-range levels and pick counts read 1 and are not written.
class CardData {
 public:
  CardData();
  int GetCurr(int bet, int picks) const;
  void SetCurr(int bet, int picks, int multiplier);
  bool HasCurr(int bet, int picks) const { return GetCurr(bet, picks) > 1; }
  int GetNext(int bet, int picks) const;
  void SetNext(int bet, int picks, int multiplier);
  bool HasNext(int bet, int picks) const { return GetNext(bet, picks) > 1; }

 private:
  using Table = std::array<std::array<int, kPickRows>, kLevels>;
  static bool InRange(int bet, int picks);
  Table currMultipliers{}, nextMultipliers{};
};

class VornicKenoGame : public Yendrick::YendrickKenoGame {
 public:
  static VornicKenoGame* GetInstance();

  // ---- set in the scene
  std::vector<std::string> multiplierSprites;  // x2 .. x12

  // The multiplied sum over the cards.
  int Winnings() const override;
  void OnStartPressed() override;
  virtual void SetMultipliers_Next();
  virtual void SetMultipliers_Curr();
  virtual void OnGameStateBegins(GameState state);
  virtual void OnBetChanged(int bet);
  // The table's multiplier for a card's picks and catches; 1 outside the table.
  virtual int GetMultiplier(int picks, int hits) const;
  // The largest next multiplier of all cards at the current level and their picks.
  virtual int GetHighestMultiplier() const;
  virtual Engine::Routine AnimateMultipliers(std::function<void()> callback);
  // The picture of x2..x12; empty otherwise.
  virtual std::string GetMultiplierSprite(int multiplier) const;
  // The card's multipliers; nullptr for a card without data.
  virtual CardData* GetCardData(int cardIndex);
  const CardData* GetCardData(int cardIndex) const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unordered_map<int, CardData> cardData;

 private:
  Engine::EventHandle stateBegins_, betChanged_;
};

class VornicKenoCard : public Yendrick::YendrickKenoCard {
 public:
  // Only the "Content" group, shown and touchable or not.
  void Display(bool display) override;
  void OnPicked(bool picked) override;
  void ClearPicks() override;
  // The level x pay at the game multiplier, rounded half to even; 0 without a catch.
  int GetPayout() const override;
  void ValueDrawn(int number) override;
  virtual void OnPaytableFlashEnded();
  virtual void OnGameStateBegins(GameState state);
  virtual void OnPaytableFlash(bool isFlash);
  virtual void OnBetChanged(int bet);
  // The payout, times the card's current multiplier when `multiplied` and there is one.
  virtual int GetWinnings(bool multiplied) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle stateBegins_, betChanged_, flash_, flashEnded_;
};

class VornicKenoBettingSystem : public KenoBettingSystem {
 public:
  static VornicKenoBettingSystem* GetInstance();

  void SetInitialBet() override;
  // Level + amount, back to `amount` past maxBet (Bet One runs 1, 2, .. maxBet, 1, ..).
  bool IncreaseBet(int amount) override;
  // Starts the round only when the scene asks for it; the bet buttons stay on.
  void OnMaxBetReached() override;
  int GetCurrentBet() const override { return GetCurrentBet_Internal() * ChargePerLevel(); }
  int GetMaximumBet() const override { return maxBet * ChargePerLevel(); }
  int GetTotalBet() const override { return GetCurrentBet(); }
  bool IsBetMax() const override { return GetCurrentBet_Internal() == maxBet; }
  // Level 1: a balance below one level's charge plays no round at all.
  int LowestBetCost() const override { return ChargePerLevel(); }
  void DisplayBet() override;
  void OnBetChange() override;
  // The level itself.
  int GetCurrentBet_Internal() const { return KenoBettingSystem::GetCurrentBet(); }
  // A level above 0 and every card with at least the minimum picks.
  bool CanStartRound() const;

 protected:
  // Credits a round takes per level (8 here; the random-multiplier game charges 5).
  virtual int ChargePerLevel() const { return kCreditsPerLevel; }
};

class VornicKenoGameStateManager : public Yendrick::YendrickKenoGameStateManager {
 public:
  static VornicKenoGameStateManager* GetInstance();
  // The betting system's current bet (level x 8).
  void CollectBet() override;

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

class CollectWinsVornicKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;
};

class VornicKenoGameStateIntercept : public KenoGameStateIntercept {
 public:
  void Intercept(GameState queued) override;
};

class VornicKenoDrawAnimation : public Yendrick::YendrickKenoDrawAnimation {
 public:
  void BeginAnimation() override;
  Engine::Routine DrawChosenLoop() override;
  // Some card's unmultiplied win has reached 50 x level.
  virtual bool CardHasBigWin() const;
  bool GameSlowed() const { return gameSlowed; }

 protected:
  // The wait before the next ball: the game speed, doubled once slowed.
  float NextWait();
  bool gameSlowed = false;
};

class VornicKenoAudio : public KenoAudio {
 public:
  // ---- set in the scene
  Engine::AudioClip multiHigh, multiMedium, multiLow;

  static void PlayMultiHigh();
  static void PlayMultiMedium();
  static void PlayMultiLow();
};

}  // namespace Keno::Vornic
