#include "poker/games/halvory/HalvoryDealingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryCardMultiply.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Games::Poker::Halvory {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
using ::Poker::DealCardRequest;
}  // namespace

int32_t HalvoryDealingSystem::MultiplierForRoll(int roll) {
  if (roll < 1400) return 1;
  if (roll < 1417) return 2;
  if (roll < 1450) return 3;
  if (roll < 1466) return 4;
  if (roll < 1490) return 5;
  if (roll < 1496) return 8;
  return 10;
}

// Seeded from the app's one generator, so a seeded run (a test, `--seed`) replays the multipliers as well.
void HalvoryDealingSystem::OnAwake() { urand.seed(Engine::Random::NextUInt()); }

int HalvoryDealingSystem::GetRandom(int max) {
  const float value = static_cast<float>(std::generate_canonical<double, 53>(urand));
  return static_cast<int>(value * static_cast<float>(max));
}

void HalvoryDealingSystem::OnEnableComplete() { Listen(true); }

void HalvoryDealingSystem::OnDisableComplete() { Listen(false); }

void HalvoryDealingSystem::Listen(bool add) {
  ::Poker::WirePublic<P::HalvoryStartPimsell>(add, {this, [this](const bool& b) { OnStartPimsell(b); }});
  ::Poker::WirePublic<P::HalvoryPickMultiplier>(add, {this, [this](const int& m) { OnPickMultiplier(m); }});
  ::Poker::Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float& f) { ResetMultiplier(f); }});
}

void HalvoryDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  pauseDealing = false;
  HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  multiplyBet = bets != nullptr ? bets->GetMultiplyBet() : 0;
  // A forced multiplier is for test rounds only: a tracked round draws its own.
  if (multiplyPicked && ::Poker::RoundServices::Get().IsTrackingPlay()) {
    multiplyPicked = false;
    multiply = 1;
  }
  if (multiplyBet > 0 && !multiplyPicked) PickMultiplier();
}

void HalvoryDealingSystem::PickMultiplier() {
  multiply = 1;
  const int roll = GetRandom(kRollRange);
  multiplyCard = Engine::Random::Range(0, 4);
  multiply = MultiplierForRoll(roll);
}

bool HalvoryDealingSystem::StopDealBefore(int slot) {
  if (multiply <= 1 || slot != multiplyCard || multiplyBet <= 0) return false;
  PublicMessengerMessage<P::HalvoryTriggerMultiplier>::Broadcast(HalvoryCardMultiply{multiply, slot});
  pauseDealing = true;
  return true;
}

// Unlike the engine's step it runs on through the engine's pause and instant-finish flags: an instant deal that
// stopped for the reveal is finished here once the reveal lets it go.
void HalvoryDealingSystem::UpdateDeal() {
  if (!pauseDealing) StepDeal(GetTimePerCard());
}

void HalvoryDealingSystem::OnStartPimsell(bool) {
  if (Manager::GetState() != ::Poker::GameStateType::Dealing) return;
  MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(NextHand, NextCard));
  pauseDealing = false;
  ++NextCard;
}

void HalvoryDealingSystem::OnPickMultiplier(int forced) {
  // Forcing is for test builds and training; elsewhere the pick screen's buttons change nothing.
  if (!Common::Core::GaffChecker::CanGaff()) return;
  multiplyPicked = true;
  multiply = forced;
  multiplyCard = 4;
}

void HalvoryDealingSystem::ResetMultiplier(float) {
  multiply = 1;
  multiplyPicked = false;
  const int handsBet = GetHandsBet();
  for (int i = 0; i < handsBet; ++i) SetHandMultiplier(i, 1);
  PublicMessengerMessage<P::HalvoryResetMultiplier>::Broadcast(1);
}

}  // namespace Games::Poker::Halvory
