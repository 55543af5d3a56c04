#pragma once
// SulvaneDealingSystem: the progressive wheel game's dealer: the wheel-bonus dealer with a wheel of 11 result
// codes, two of them the progressive jackpots MINOR (code 0) and MAJOR (code 1). A jackpot pays its meter's value
// at the moment of the spin and resets the meter; the meter displays keep showing the paid value until the
// wheel's sequence ends (or the round waits for the deal again). The round's wheel total is shown on the big win
// display, which counts up with the round's credits.
//
// The codes and their weights out of 116: 175 x10, MAJOR x1, 225 x9, 500 x18, 200 x11, 275 x8, MINOR x3, 250 x10,
// 600 x12, 375 x26, 750 x8. The face, segment to code: 500 200 275 MINOR 250 600 375 750 175 MAJOR 225.
// A test code set on the pick screen (where forced outcomes are allowed) is used by the next spin only; a random
// number is drawn for every spin all the same.
#include <array>
#include <cstdint>

#include "poker/games/fendrix/FendrixDealingSystem.h"

namespace Poker {
class GameState;
}

namespace Poker::Sulvane {

class SulvaneDealingSystem : public Fendrix::FendrixDealingSystem {
 public:
  static constexpr int32_t kMinor = 0;
  static constexpr int32_t kMajor = 1;

  // ---- state
  bool _hasWonJackpot = false;
  int32_t _totalSpinWin = 0;   // credits won on the wheel in this round
  int32_t _gaffedSegment = -1;  // a forced result code (not a segment index) for the next spin

  void BeginDealing() override;
  void SetStateCollectWinnings() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void SpinPressed() override;
  int32_t getSegmentFromAmount(int32_t amount) override;
  int32_t pickSegmentAmount() override;

  void OnGameStateBegins(GameState* state);
  // The 11 codes in the weight table's order.
  static std::array<int32_t, 11> GetAllSegments();
  void SetGaff(int32_t code);
  // The code of a draw r in 0 .. 115.
  static int32_t CodeForRoll(int32_t roll);
  static bool IsJackpot(int32_t code) { return code == kMinor || code == kMajor; }

 private:
  void WireStates(bool add);
};

}  // namespace Poker::Sulvane
