#pragma once
// FendrixDeluxeBetSystem: the deluxe wheel game's split bet: every hand its own bet of 0 (not played) up to the
// maximum, and once the last hand is at the maximum one bonus bet for the whole game (BonusBets holds exactly that
// one entry). The bonus is never part of a hand's bet: every hand is paid at its own bet (IgnoreBonusInPayTables
// is forced on when the model wakes), and GetTotalBet counts the bonus once.
//
// Bet One gives one credit to each hand in turn, then raises all hands together, and once the last hand is at the
// maximum the next press adds the bonus bet and (with betOneAutoDeals) deals. betIndex counts the steps since the
// bets were last cleared (-1 after ZeroBet) and picks the step's sound (FendrixDeluxeAudio::BetUp).
//
// Credits: Bet Max is refused unless the credits cover every hand at the maximum plus the bonus bet, so a deal
// never takes the credits below 0 (the play screen's Deal checks the whole bet too).
#include <cstdint>

#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBetSystem : public InitialSplitBetBettingSystem {
 public:
  int32_t betIndex = 0;

  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using InitialSplitBetBettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  bool IsBonusBetActive() override;
  using InitialSplitBetBettingSystem::IsBonusBetActive;
  void CollectAllBets() override;
  int GetTotalBet() override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

  // The game's one bonus bet: 0 or BonusBetPerHand.
  int BonusBet() const { return BonusBets.empty() ? 0 : BonusBets[0]; }
  // What a deal of the current bets costs: every hand's bet and the bonus bet.
  int WholeBet() const;

 protected:
  void Awake() override;

 private:
  // The bonus bet placed (BonusBetChanges true, the model's flag on) and the automatic deal when the flag says.
  void CompleteWithBonus();
  void PlayStepSound() const;
};

}  // namespace Poker::FendrixDeluxe
