#pragma once
// MorvaneWheelBonusManager: the wheels of a round and the prize of each spin. When the draw is complete it takes
// over the multiplier manager's wheel list (the same list object, so clearing one clears both); every spin lays
// the wheel out at that wheel's multiplier and draws one segment by the prize asset's weights.
//
// The draw: r is drawn from 0 to the total weight - 1 and segment i wins when the running sum of the weights up to
// and including i first exceeds r, so every segment wins with probability weight / total and a weight of 0 never
// wins. The walk goes over the two lists by index, never through a map keyed by prize.
//
// Life: it keeps the last round's wheels, prize and layout until the next draw is complete (not reset at the deal).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelMultiplierManager;

class MorvaneWheelBonusManager : public Engine::Behaviour {
 public:
  // ---- state
  int32_t WheelWin = 0;                 // the prize of the latest spin
  std::vector<int32_t> currentWheelAwards;  // the prize on each segment as the wheel shows it now
  int32_t numberOfWheels = 0;           // the wheels to spin this round

  static MorvaneWheelBonusManager* Instance();

  // The multiplier of each wheel, in spin order: the multiplier manager's list once a round won wheels.
  std::vector<int32_t>& multipliers();
  const std::vector<int32_t>& multipliers() const { return const_cast<MorvaneWheelBonusManager*>(this)->multipliers(); }

  void SetWheelWin(int amount) { WheelWin = amount; }
  // The base prizes of the active prize asset (none without one).
  std::vector<int32_t> InitialWheelAwards() const;
  void OnDrawComplete();
  // Draws the prize of spin `wheelNumber` (0-based) into WheelWin; nothing past the round's wheels.
  void OnWheelSpin(int wheelNumber);
  void SetCurrentWheelValues(int multiplier);
  void SetMultipliedSegmentLayout(int multiplier);
  // Prize -> segment index of the prizes now shown (the prizes of an asset are all different).
  std::map<int32_t, int32_t> GetCurrentWinDictionary() const;
  std::vector<int32_t> GetMultipliers() const { return multipliers(); }
  const std::vector<int32_t>& GetCurrentWheelWins() const { return currentWheelAwards; }
  bool IsBonusWon() const { return numberOfWheels > 0; }
  void ResetMultiplierData();

  // The segment that a draw of r (0 <= r < the total weight) lands on: the first whose running sum exceeds r.
  // -1 when r is outside the weights.
  static int SegmentFor(const std::vector<int>& weights, int r);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<int32_t> ownMultipliers_;
  // The manager whose list is the wheels' once a round has won them (a link that reads empty once it is gone).
  Engine::Ref<MorvaneWheelMultiplierManager> rows_;
};

}  // namespace Games::Poker::MorvaneWheel
