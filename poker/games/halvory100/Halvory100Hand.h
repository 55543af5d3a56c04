#pragma once
// Halvory100Hand: a hand of the hundred-hand multiplier game. Its draw is silent (a hundred hands drawing would
// be one long rattle); hand 0 reads its five coming cards before the deal for the multiplier's table, forced cards
// first and the top of its pack for the rest.
#include "poker/core/dealing/Hand.h"
#include "poker/games/halvory/HalvoryForcedCards.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100Hand : public ::Poker::Hand, public Games::Poker::Halvory::HalvoryForcedCards {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override {
    if (!draw) Hand::playDealCardSound(slot, instant, draw);
  }
  // Sends Halvory100PreEvaluateDeal with the coming cards' codes; the evaluator answers at once.
  void PreCheckDealCards();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ResetGaffed(float ignored) override;
};

}  // namespace Games::Poker::MorvaneHalvory
