#include "poker/core/BettingSystem.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "poker/core/EvalManagerBehaviour.h"
#include "poker/core/Paytable.h"

namespace Poker {

namespace {
BettingSystem* Instance = nullptr;
const bool registered = Engine::Statics::Register([] { Instance = nullptr; });
}  // namespace

BettingSystem* BettingSystem::GetInstance() { return Instance; }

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
  Instance = this;
  // The evaluator and the pay rule read the bet model through these while it lives.
  EvalManagerBehaviour::SetBonusBetActiveSource([](int hand) { return Instance->IsBonusBetActive(hand); });
  Paytable::SetMaximumBetPerHandSource([] { return Instance->MaximumBetPerHand; });
}

void BettingSystem::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  EvalManagerBehaviour::SetBonusBetActiveSource(nullptr);
  Paytable::SetMaximumBetPerHandSource(nullptr);
}

}  // namespace Poker
