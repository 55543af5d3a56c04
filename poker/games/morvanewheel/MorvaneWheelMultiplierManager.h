#pragma once
// MorvaneWheelMultiplierManager: the row multipliers of the hundred-hand wheel game. The hundred hands stand in
// ten rows of ten (row = hand / 10). At the top bet (the maximum plus the bonus coin) every drawn hand whose final
// result is a four of a kind of the game type's family raises its row's multiplier by one; when the draw is done
// the rows are added up and split into wheels: a wheel of 10 for every full ten, and one with the rest (23 gives
// 10, 10, 3). The bonus manager spins them.
//
// Life: the rows, total and list are cleared when a deal begins (and right after a draw that won nothing) and keep
// the finished round's values while the player looks at it. The list object is made once; the bonus manager holds
// the same object.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class DealingSystem;
class Hand;
}  // namespace Poker

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelMultiplierManager : public Engine::Behaviour {
 public:
  static constexpr int kRows = 10;
  static constexpr int kHandsPerRow = 10;
  static constexpr int kWheelMultiplier = 10;  // the most one wheel multiplies by

  // ---- set in the scene
  Engine::Ref<::Poker::DealingSystem> dealingSystem;

  // ---- state
  std::array<int32_t, kRows> handRowsMultiplier{};
  int32_t MultiplierTotal = 0;
  std::vector<int32_t> MultiplierList;  // the multiplier of each wheel won, in spin order
  bool IsWheelActive = false;
  int32_t NumberWheelsWon = 0;

  static MorvaneWheelMultiplierManager* Instance();

  const std::vector<Engine::Ref<::Poker::Hand>>& Hands() const;

  // A drawn and evaluated bet hand.
  void OnHandDrawComplete(int handIndex);
  void UpdateHandRowMultiplier(int handIndex);
  bool HasHandWonMultiplierIncrease(::Poker::Hand& hand) const;
  // Whether a final result raises its row in a game of the type.
  static bool Qualifies(::Poker::GameType type, ::Poker::HandResultType result);
  // The draw is complete: the total, the wheels, the rows' sparkles.
  void OnDrawComplete();
  void ResetMultiplierSettings();
  void OnDeal() { ResetMultiplierSettings(); }
  int GetNumberOfWheelsWon() const;
  bool HasWheelBeenWon() const { return MultiplierTotal > 0; }
  const std::array<int32_t, kRows>& GetHandRowsMultipliers() const { return handRowsMultiplier; }
  // The wheels a total splits into.
  static std::vector<int32_t> WheelsOf(int32_t total);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Games::Poker::MorvaneWheel
