/*
 * Tracks whether the bonus bet is armed and makes the weighted draw for the number of jokers. Bet
 * changes arrive through an event subscribed in OnEnable, update bonusBetActive and are passed on
 * to the box. GetWildsWon sums the weights, picks a number within that sum and lets CountFor turn
 * it into a count. The sum and the lookup share the same helpers, so they agree on which weights
 * take part.
 */
#include "poker/games/skarnet/SkarnetBonusManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/skarnet/SkarnetBonusBoxManager.h"

namespace Poker::Skarnet {

namespace {
using Manager = GameStateManagerBehaviour;

// Negative weights become 0, so the running sum never falls. The 64-bit result lets several large
// 32-bit weights be added without overflow.
int64_t Counted(const std::vector<int32_t>& weights, size_t k) { return std::max<int64_t>(weights[k], 0); }
size_t CountedEntries(const std::vector<int32_t>& weights) {
  return std::min(weights.size(), static_cast<size_t>(SkarnetBonusManager::kMostJokers + 1));
}
}  // namespace

SkarnetBonusManager* SkarnetBonusManager::Instance() { return Engine::InstanceSlot<SkarnetBonusManager>::Get(); }

int64_t SkarnetBonusManager::CountedSum(const std::vector<int32_t>& weights) {
  int64_t sum = 0;
  for (size_t k = 0; k < CountedEntries(weights); ++k) sum += Counted(weights, k);
  return sum;
}

// With weights 70, 20, 8 and 2 the running sums are 70, 90, 98 and 100, so r = 70 gives 0 jokers,
// 71 gives 1 and 99 gives 3. An r from 1 up never lands on a zero weight, since the sum does not
// grow there. An r beyond the sum gives 0.
int SkarnetBonusManager::CountFor(const std::vector<int32_t>& weights, int64_t r) {
  int64_t running = 0;
  for (size_t k = 0; k < CountedEntries(weights); ++k) {
    running += Counted(weights, k);
    if (running >= r) return static_cast<int>(k);
  }
  return 0;
}

int SkarnetBonusManager::GetWildsWon(const std::vector<int32_t>& weights) {
  const int64_t sum = CountedSum(weights);
  // No valid draw exists without a positive weight: the deal wins nothing.
  if (sum <= 0) return 0;
  // Four 32-bit weights can pass the int range; the draw then works in steps of the largest int.
  const int64_t top = std::min<int64_t>(sum, std::numeric_limits<int>::max() - 1);
  // The cap on top is one below the largest int, so top + 1 still fits.
  int64_t r = Engine::Random::Range(1, static_cast<int>(top) + 1);
  if (top < sum) r = r * sum / top;
  return CountFor(weights, r);
}

void SkarnetBonusManager::OnBetChanged() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // A bet of 5 leaves the feature off and 6 arms it; without a betting system it is off.
  bonusBetActive = bets != nullptr && bets->GetCurrentBetIncludingBonus(0) > kArmingBet;
  if (SkarnetBonusBoxManager* box = SkarnetBonusBoxManager::Instance()) box->SetBonusBoxState(bonusBetActive);
}

void SkarnetBonusManager::OnPaytableChanged(Paytable*) {
  // Cleared first, so no hands from an earlier paytable remain when there is no dealing system.
  hands.clear();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) hands = dealer->Hands;
}

void SkarnetBonusManager::OnGameStateChanged(GameStateType) {}

void SkarnetBonusManager::Awake() { Engine::InstanceSlot<SkarnetBonusManager>::Set(this); }

void SkarnetBonusManager::OnDestroy() { Engine::InstanceSlot<SkarnetBonusManager>::Release(this); }

void SkarnetBonusManager::OnEnable() {
  betHandle_ = BettingSystem::onBetChanged.Add([this] { OnBetChanged(); });
  paytableHandle_ = Manager::OnPaytableChange.Add([this](Paytable* paytable) { OnPaytableChanged(paytable); });
  stateHandle_ = Manager::onStateChanged.Add([this](GameStateType state) { OnGameStateChanged(state); });
}

// The callbacks capture this and the events are static, so each handle is removed here to keep the
// events from calling a disabled or destroyed manager.
void SkarnetBonusManager::OnDisable() {
  BettingSystem::onBetChanged.Remove(betHandle_);
  Manager::OnPaytableChange.Remove(paytableHandle_);
  Manager::onStateChanged.Remove(stateHandle_);
}

}  // namespace Poker::Skarnet
