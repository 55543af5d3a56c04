/*
 * Collects a round's hand results from two bus messages: EvaluationsBegin sizes and clears the
 * list, then each AltFinalEvaluationReceived fills the next slot. Both listeners call virtual
 * handlers, so a subclass's override runs without wiring of its own.
 */
#include "poker/core/round/BonusManager.h"

#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"

namespace Poker {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

BonusManager* BonusManager::Instance() { return Engine::InstanceSlot<BonusManager>::Get(); }

void BonusManager::Awake() { Engine::InstanceSlot<BonusManager>::Set(this); }
void BonusManager::OnDestroy() { Engine::InstanceSlot<BonusManager>::Release(this); }
void BonusManager::OnEnable() { Listen(true); }
void BonusManager::OnDisable() { Listen(false); }

void BonusManager::Listen(bool add) {
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvaluationsBegin(b); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { onFinalEvaluationReceived(r); }});
}

void BonusManager::StartResults(int length) {
  resultIndex = 0;
  // A negative length cast to size_t would become a huge size, so it gives an empty list instead.
  results.assign(static_cast<size_t>(length > 0 ? length : 0), HandResultType::Nothing);
}

void BonusManager::onEvaluationsBegin(bool) {
  BettingSystem* bets = BettingSystem::GetInstance();
  StartResults(bets != nullptr ? bets->GetNumberOfHandsAvailable() : 0);
}

void BonusManager::onFinalEvaluationReceived(HandResultType result) {
  if (resultIndex >= 0 && static_cast<size_t>(resultIndex) < results.size()) results[static_cast<size_t>(resultIndex)] = result;
  // The index moves on even when the result did not fit: with 3 slots, a fourth result is dropped
  // and resultIndex becomes 4.
  ++resultIndex;
}

}  // namespace Poker
