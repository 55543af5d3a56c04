#pragma once
// TirwellBettingSystem: the joker game's bet model (NoSplitBet). Every hand bets 1 .. MaximumBetPerHand; once
// every hand is at the maximum a further step adds the bonus bet to every hand, and the bonus bet is what deals
// face-down jokers. The last hand's entries stand for the whole bet: its bet at the maximum means every hand is,
// its bonus bet set means the bonus is on.
//
// The three buttons (the no-split panel hands them over):
//   Bet One        from nothing: hands join one at a time at 1, then all rise together to the maximum, then the
//                  bonus (with the bet-max sound), then back to one hand at 1;
//   Bet All Hands  every hand at 1 (from one hand at 1), then all rise together, then the bonus, then all at 1;
//   Bet Max        every hand at the maximum with the bonus, and the deal at once.
// No raise is made that the credits cannot cover: a refused raise changes nothing, and Bet Max short of the full
// bet clears the bet on the round's first press and does nothing later. Outside waiting-for-deal a press only
// refreshes the bet numbers.
//
// BonusBetChanges (app-wide) follows the bonus: true when it goes on, false whenever the bet is cleared
// (ZeroBet), including the return to one credit from the full bet.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Tirwell {

class TirwellBettingSystem : public BettingSystem {
 public:
  // ---- state
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  Engine::Ref<Engine::Button> betOneButton, betAllHandButton, betMaxButton;

  static TirwellBettingSystem* GetInstance();

  // ---- overrides, in slot order
  BetSystemType GetBetSystemType() override { return BetSystemType::NoSplitBet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override { return PayBet(Bets, BonusBets, hand); }
  int GetCurrentBetIncludingBonus(int hand) override { return At(Bets, hand) + At(BonusBets, hand); }
  int GetCurrentBetWithoutBonus(int hand) override { return At(Bets, hand); }
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override { (void)ignored, AnnounceHandsWithBets(Bets); }
  int GetHandsBet() override { return CountBetHands(); }
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  int GetBonusBet(int hand) const { return At(BonusBets, hand); }

  // ---- the steps and the buttons
  void ZeroBet();
  void BetOne();
  void BetAllHands();
  void BetMax();
  void BetOneClicked();
  void BetAllHandsClicked();
  void BetMaxClicked();

 private:
  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  bool AtMaximum() const { return !Bets.empty() && Bets.back() >= MaximumBetPerHand; }
  bool BonusOn() const { return !BonusBets.empty() && BonusBets.back() != 0; }
  int CountBetHands() const;
  void SetBet(int hand, int bet);
  void AddBonus(bool announceEveryHand);
  // The round's first Bet One or Bet All Hands press: the bet starts from nothing with `step` (only the click
  // and the cleared bet when the credits are short).
  void StartAfresh(bool short_, void (TirwellBettingSystem::*step)());
  static void PlayBetSound();
  static void PlayBetMaxSound();
  static void UpdateBetNumbers();
};

}  // namespace Poker::Tirwell
