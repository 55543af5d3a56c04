#pragma once
// FendrixDeluxeBonusHand: a hand of the deluxe wheel game's bonus round, numbered after the main hands
// (NormalHands + i). Its result is counted by the bonus round, never paid by the paytable: a bonus hand's
// winnings stay 0. A hand within the main hands' numbers behaves as a plain hand.
#include "poker/core/dealing/Hand.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusHand : public Hand {
 public:
  void ReceiveEvaluation(HandResultType result) override;
  Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) override;
  using Hand::DealSpecific;

  void ReceiveBonusEvaluation(HandResultType result);
};

}  // namespace Poker::FendrixDeluxe
