#pragma once
// DohvenHand: a hand of the doubled pay-multiplier game. Hand 0 classifies its five coming cards before the deal
// (the forced ones alone while cards are forced: fewer than five forced cards mean no royal is coming), and a
// royal flush evaluated while dealing is left to the deal's own ending, which pays it at once at the hands'
// multiplier.
#include "poker/games/halvory/HalvoryForcedCards.h"
#include "poker/games/halvory/HalvoryHand.h"

namespace Games::Poker::Dohven {

class DohvenHand : public Games::Poker::Halvory::HalvoryHand, public Games::Poker::Halvory::HalvoryForcedCards {
 public:
  // Sends DohvenRFPreCheck with the coming cards' codes; the evaluator answers at once.
  void CheckForRFOnDeal();
  void HandleDealtRoyal(::Poker::HandResultType result) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Games::Poker::Dohven
