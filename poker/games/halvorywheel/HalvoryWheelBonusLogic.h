#pragma once
// HalvoryWheelBonusLogic: the feature's one draw per deal and the round's outcome. A deal with the bonus bet on
// hand 0 draws one entry of the hand count's multiplier table; a wheel entry draws its prize from the paytable's
// wheel table at once, so a round carries a multiplier of 2 or more, or a wheel prize, or neither: never both.
//
// Order in a deal: OnGameStart (every deal) arms one roll and clears the outcome; RollForHalvory (bonus bet only)
// draws once, and a second call in the deal changes nothing. The pickers follow each paytable set, so a new
// paytable or hand count counts from the next deal; the outcome drawn stays for the round.
//
// Forced outcomes (test rounds): set only while GaffChecker::CanGaff holds, taken by the next roll only when it
// still holds, and cleared by it, by ResetGaff, and on every return to waiting for the deal. A forced multiplier
// of 1 forces nothing, and a forced prize that no wheel segment shows is dropped (the deal draws its own).
//
// A hand count other than 3, 5 or 10 or a wheel table outside 1..29 has no table: the paytable set is refused
// (logged) and the feature stays off (no roll draws anything) until a paytable set that has both.
#include <cstdint>

namespace Poker {
class Paytable;
}

namespace Poker::HalvoryWheel {

class HalvoryWheelBonusLogic {
 public:
  static int32_t Multiplier();
  static int32_t WheelWin();

  // Reads the hand count from the dealing system and the wheel table from the paytable's HalvoryWheelTableIndex.
  static void OnPayTableSet(Paytable* paytable);
  // The same with the values given; false (logged, feature off) when either has no table.
  static bool SetTables(int hands, int wheelTable);
  static bool HasTables();

  static void OnGameStart();
  static void RollForHalvory();

  static void SetMultiplierGaff(int32_t multiplier);
  static void SetWheelGaff(int32_t prize);
  static void ResetGaff();
  static int32_t MultiplierGaff();
  static int32_t WheelWinGaff();
};

}  // namespace Poker::HalvoryWheel
