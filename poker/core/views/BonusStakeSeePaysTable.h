#pragma once
// BonusStakeSeePaysTable: a pay window whose coin columns end at the maximum bet, with the bonus bet as one step
// more. Past the last column the bet reads as the bonus stake (the maximum with the bonus bet, 10 for a maximum of
// 5 and a bonus of 5 a hand), the last column stays marked and the feature's picture shows; that step and the way
// back to the last column play no click. It opens at hand 0's bet with the bonus (1 below 2).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker {

class BonusStakeSeePaysTable : public SeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> imageMultiplierFeature;  // shown at the bonus stake
  int bonusStake = 10;

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;

 protected:
  void ShowFeature(bool shown);
};

}  // namespace Poker
