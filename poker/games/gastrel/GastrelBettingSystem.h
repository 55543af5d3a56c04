#pragma once
// GastrelBettingSystem: the peek game's split bet model (a bet and a bonus bet per hand). It decides when a round
// is a peek round: only an automatic deal (the full bet of maximum plus bonus on every hand, or Bet Max) sets the
// bonus-bet-active flag, and any Bet One, Bet All Hands or ZeroBet clears it; a round dealt with DEAL keeps the
// last round's flag, so repeating a full bet with DEAL peeks again.
//
// Bet One gives hands 0, 1, 2 ... one credit each a press at a time, then raises all hands together, and at the
// maximum one more press puts the bonus on every hand and deals. Each Bet One press plays the bet sound of hand
// 0's bet. Presses outside waiting-for-deal only announce the bet numbers; a press the credits do not cover
// changes nothing (at the maximum the test covers every bonus the press places).
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Gastrel {

class GastrelBettingSystem : public SplitBetBettingSystem {
 public:
  static GastrelBettingSystem* Instance();

  void BetOneClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;
  void OnAutoDeal(float ignored) override;

 protected:
  // What the next Bet One press after the first one costs, and whether it is a Bet All Hands step.
  Step NextPress() const;
  // The bonus bets a press at the maximum places: every hand without one gets it, shown without the bonus.
  // Answers whether the last hand received it.
  bool GiveMissingBonuses();
  // Bet All Hands below the maximum: hand 0's lone credit spreads to every hand, hands below hand 0's bet catch
  // up, or else every hand below the maximum goes up by one.
  void RaiseAllHands();
  // A Bet All Hands press on a placed bet: at the maximum every hand gets its bonus (the bonus counting as active
  // when asked), else RaiseAllHands; a bet full either way asks for the automatic deal.
  void AllHandsStep(bool bonusActiveAtMaximum);
  static void BonusBetChanges(bool on);
  static void DisableStopLight();
  // The first Bet One press of a round: the bet starts over at one credit (a click alone without the credits).
  void FirstBetOnePress();
  // A later Bet One press below the full bet: the next step, when the credits cover it.
  void NextBetOnePress();
  // The sound of a Bet One press that placed credits.
  virtual void PlayBetOnePressSound();
};

}  // namespace Poker::Gastrel
