#pragma once
// BonusStakeHand: the card-feature games' hand base (the six-card and the split-card game). Both read a hand
// several ways when the bonus is on and report the best reading to ReceiveEvaluation, which pays it like the
// engine's hand but at the game's own stakes (the bonus stake 6, one above the maximum bet, pays the maximum-bet
// column or the bonus list) and plays the game's per-category win clip in the draw:
//   FinalStake        the drawn (or final) result's stake;
//   DealStake         the dealt result's prospective pay's stake;
//   DealPaytableStake the dealt result's stake on a game that pays the deal from its deal paytable.
// A dealt royal is left to the dealing system (the royal-dealt flag), as in the engine.
#include <vector>

#include "poker/core/dealing/Hand.h"

namespace Poker::Pollandy {

class BonusStakeHand : public Hand {
 public:
  static constexpr int kBonusStake = 6;

  void ReceiveEvaluation(HandResultType result) override;

 protected:
  virtual int FinalStake(HandResultType result) = 0;
  virtual int DealStake(HandResultType result) { return (void)result, BetNow(); }
  virtual int DealPaytableStake(HandResultType result) { return (void)result, CurrentDealBet(); }

  // The pay of a reading at the stake, pretended (the roll-up adds the round's total).
  int PayOf(HandResultType result, int stake) const;
  int BetNow() const;
  // The wild cards of the game: the deuces where the bet model uses wild cards.
  const std::vector<int>& Wilds() const;
};

}  // namespace Poker::Pollandy
