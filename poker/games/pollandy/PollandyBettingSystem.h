#pragma once
// PollandyBettingSystem: the bet model of the six-card game, and the base of the split-card game's. Every hand
// bets 1 .. MaximumBetPerHand and, once every hand is at the maximum, the bonus bet on top of it; the bonus is on
// after a step that puts the bonus bet on every hand (the step past the maximum, or Bet Max) and off after any step
// that lowers the bet. Each change of the bonus is announced (AnnounceBonus) and the hold-advice light follows it.
//
// The three buttons (the panel, PollandyBettingSystemInterface, hands them over):
//   Bet One        one hand at a time gets its first credit, then all hands rise together; past the maximum the
//                  bonus bets; past the bonus, back to one credit on hand 0. A single hand: 1, 2, 3, 4, 5, 5 + 5, 1.
//   Bet All Hands  every hand rises by one; at the maximum the bonus; past it every hand back to one.
//   Bet Max        every hand at the maximum with the bonus, then the deal at once.
// Bets stay from round to round; the round's first press (AnyBetButtonPressed clear) raises the previous round's.
// No raise is made that the credits cannot cover, the bonus step and Bet Max included.
//
// What the split-card game sets differently: the message that announces the bonus (AnnounceBonus), whether Bet One
// plays the bet-up ladder after its click (playsBetUpSound) and the first press's rule (firstPressRule).
//
// Invariants: Bets and BonusBets have NumberOfHandsAvailable entries; a hand's bonus bet is set only while its bet
// is the maximum, and the bonus bets of all hands are set or cleared together.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Pollandy {

class PollandyBettingSystem : public BettingSystem {
 public:
  // The round's first Bet One press: the six-card game raises the previous round's bet (the bonus at the plain
  // maximum); the split-card game steps it with BetOne alone (back to one credit from the maximum).
  enum class FirstPressRule { RaiseLastBet, StepLastBet };

  // ---- set in the scene
  bool playsBetUpSound = true;
  FirstPressRule firstPressRule = FirstPressRule::RaiseLastBet;

  // ---- state
  Engine::Ref<Engine::Button> betAllHandsButton;
  Engine::Ref<Engine::Button> betMaxButton;
  Engine::Ref<Engine::Button> betOneButton;
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  bool isCurrentlyBetMax = false;

  static PollandyBettingSystem* GetInstance();

  // ---- overrides, in slot order
  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  int GetCurrentBetWithoutBonus(int hand) override { return At(Bets, hand); }
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override;
  int GetHandsBet() override { return CountBetHands(); }
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetMax();
  virtual void BetAllHands();

  void SetHasBetMax(bool on);

 protected:
  // The app-wide message of a bonus change: PollandyBonusEnabled.
  virtual void AnnounceBonus(bool on);

  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  int LastBet() const { return At(Bets, LastHand()); }
  int CountBetHands() const;
  // Every hand at the maximum with the bonus bet (the bonus-on step).
  void BonusOnStep();
  // What the bonus-on step adds to the total bet.
  int BonusCost() const { return NumberOfHandsAvailable * BonusBetPerHand; }
  // The click and, where the game has it, the next step of the bet-up ladder.
  void BetUpSounds();
  // Bet One's rising step on the bets as they are: the bonus at the plain maximum when the credits cover it,
  // else one credit more (back to one credit on hand 0 when the credits do not cover it).
  void RaiseBetOne();
};

}  // namespace Poker::Pollandy
