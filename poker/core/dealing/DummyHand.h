#pragma once
// DummyHand: a hand without a pack of its own (a line game's extra rows share their line hand's pack) and without
// any pay: it never evaluates, pays or shows a bet.
#include "poker/core/dealing/Hand.h"

namespace Poker {

class DummyHand : public Hand {
 public:
  void EvaluateMe(int handIndex) override { (void)handIndex; }
  void ReceiveEvaluation(HandResultType result) override { (void)result; }
  int GetWinnings() override { return 0; }
  using Hand::GetWinnings;
  void SetHandBet(int line, int bet) override { (void)line, (void)bet; }
  using Hand::SetHandBet;
  // Returns every card (faces destroyed) and shuffles; unlike the base hand it does not ask for a pack first.
  void ReplaceAllCardsAndShuffle() override;
  // Always works on the view: old face destroyed, old card returned, the matching card taken and its face hidden.
  void SilentDeal(int slot, const Card& card, bool instant) override;
  using Hand::SilentDeal;
  bool IsDummy() override { return true; }
  // The plain deal-card sound unless skipSound (no turbo rule) and a log line, then the base form.
  Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) override;
  using Hand::DealSpecific;
};

}  // namespace Poker
