#pragma once
// SkarnetBonusManager: decides whether the jokers feature is armed (hand 0 bets above 5 credits with its bonus)
// and draws how many jokers a deal wins from the active paytable's weights. The bonus box follows every bet
// change. One per game scene, reached through Instance.
//
// The draw: r uniform in 1 .. S (S the sum of the weights, on the app's shared generator so a seed replays it);
// the first count whose running sum reaches r. Counts above 3 are never drawn (only the first four weights
// count, as the box, the badges and the sounds stop at 3); weights that sum to 0, or none, win no jokers.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {
class Paytable;
}  // namespace Poker

namespace Poker::Skarnet {

class SkarnetBonusManager : public Engine::Behaviour {
 public:
  static constexpr int kMostJokers = 3;
  static constexpr int kArmingBet = 5;  // hand 0's bet with its bonus must exceed it

  bool bonusBetActive = false;
  std::vector<Engine::Ref<Hand>> hands;  // the dealing system's hands at the last paytable change

  static SkarnetBonusManager* Instance();

  // The jokers won for the weights (entry k: the weight of k jokers).
  int GetWildsWon(const std::vector<int32_t>& weights);
  // The pure draw: the count that r (1 .. the sum of the counted weights) falls on.
  static int CountFor(const std::vector<int32_t>& weights, int64_t r);
  // The sum of the weights that take part in the draw (the first four, negatives counted as 0).
  static int64_t CountedSum(const std::vector<int32_t>& weights);

  void OnBetChanged();
  void OnPaytableChanged(Paytable* paytable);
  void OnGameStateChanged(GameStateType state);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle betHandle_, paytableHandle_, stateHandle_;
};

}  // namespace Poker::Skarnet
