#pragma once
// HalvoryStacksBonusLogic: the stacks feature's roll, made once per game played with the bonus bet: a multiplier
// (1 is no feature) and a number of bonus hands, each drawn from the weight table of the dealer's base hand count.
// Static state only, shared by the scene and reset between tests.
//
// Order within a game: OnPayTableSet (at every paytable set: the pickers of the hand count), OnGameStart (every
// deal: re-arms the roll, Multiplier 1, no bonus hands), RollForHalvory (the first call of the deal rolls, later
// ones change nothing). A roll draws the multiplier, then the count, both on the shared generator.
//
// Forcing (the pick screen's test buttons): only while GaffChecker::CanGaff, then used by the next roll and
// cleared; ignored (and kept) while it is not allowed at the roll.
//
// Two guards keep a paused deal from waiting forever: a hand count without tables builds no pickers (logged) and
// every roll then answers no feature; a multiplier above 1 always comes with 2 bonus hands or more and never more
// than the table's largest count (a forced multiplier alone, or a forced count below 2, draws the count).
#include <optional>

#include "foundation/WeightedValuePicker.h"
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"

namespace Poker {
class Paytable;
}

namespace Poker::HalvoryPrennick {

class HalvoryStacksBonusLogic {
 public:
  using MultiplierPicker = Common::Core::WeightedValuePicker<HalvoryStacksWeightedValue>;
  using BonusHandPicker = Common::Core::WeightedValuePicker<HalvoryStacksWeightedBonusHandValue>;

  static int Multiplier();
  static int AmountOfBonusHands();

  // The pickers for the dealing system's base hand count (its hand list); the paytable is not read.
  static void OnPayTableSet(Paytable* paytable);
  // The same for a given base hand count (the scene's dealer calls the one above).
  static void SetHandCount(int numHands);
  static void OnGameStart();
  static void RollForHalvory();

  static void SetMultiplierGaff(int multiplier);
  static void SetBonusHandsGaff(int count);
  static void ResetGaff();

  // The bonus-hand picker of the current hand count; nullptr before a paytable set or without tables.
  static const BonusHandPicker* WeightedBonusHandValuePicker();
  static const MultiplierPicker* WeightedMultiplierPicker();
  // The largest bonus-hand count of the current table (0 without one).
  static int MaximumBonusHands();
};

}  // namespace Poker::HalvoryPrennick
