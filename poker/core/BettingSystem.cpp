/*
 * Makes the scene's bet model reachable through an instance slot and lets the evaluator and the
 * pay table read it through callbacks. The total and the bonus test both rest on
 * GetCurrentBetIncludingBonus, which the concrete model supplies.
 */
#include "poker/core/BettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "poker/core/EvalManagerBehaviour.h"
#include "poker/core/Paytable.h"

namespace Poker {

BettingSystem* BettingSystem::GetInstance() { return Engine::InstanceSlot<BettingSystem>::Get(); }

bool BettingSystem::IsBonusBetActive(int hand) {
  return GetCurrentBetIncludingBonus(hand) == MaximumBetPerHand + BonusBetPerHand;
}

int BettingSystem::GetHandsToDealTo() { return std::max(GetDealHandsBet(), 1); }

int BettingSystem::GetTotalBet() {
  int total = 0;
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) total += GetCurrentBetIncludingBonus(hand);
  return total;
}

void BettingSystem::Awake() {
  Engine::InstanceSlot<BettingSystem>::Set(this);
  // The evaluator and the pay rule read the bet model through these while it lives.
  EvalManagerBehaviour::SetBonusBetActiveSource([](int hand) { return GetInstance()->IsBonusBetActive(hand); });
  // Looks the model up at each call instead of capturing this.
  Paytable::SetMaximumBetPerHandSource([] { return GetInstance()->MaximumBetPerHand; });
}

void BettingSystem::OnDestroy() {
  // A model that no longer holds the slot must leave its successor's slot and callbacks alone.
  if (GetInstance() != this) return;
  Engine::InstanceSlot<BettingSystem>::Release(this);
  EvalManagerBehaviour::SetBonusBetActiveSource(nullptr);
  Paytable::SetMaximumBetPerHandSource(nullptr);
}

}  // namespace Poker
