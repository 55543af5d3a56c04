#pragma once
// GaffChecker: whether the games' test hooks may force an outcome (wheels, multipliers, free games, bonus
// triggers). They may in a game scene run by itself, in the sales edition and in training mode.
namespace Common::Core {

class GaffChecker {
 public:
  static bool CanGaff();
};

}  // namespace Common::Core
