/*
 * Chooses the round's pay multiplier at the start of a deal, after learning what hand 0 is about
 * to receive. BeginDealing clears the remembered category and has hand 0 broadcast its coming
 * cards; the answer comes back through the subscription made in Listen and is stored before the
 * broadcasting call returns. Only then is a multiplier drawn from a roll, or a forced one capped,
 * with the game type kept from the last paytable.
 */
#include "poker/games/halvory100/Halvory100DealingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory100/Halvory100AudioManager.h"
#include "poker/games/halvory100/Halvory100Hand.h"

namespace Games::Poker::MorvaneHalvory {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = ::Poker::HandResultType;
using Games::Poker::Halvory::HalvoryDealingSystem;
using Games::Poker::Halvory::HalvoryHandBettingSystem;

bool IsRoyal(R result) { return result == R::RoyalFlush || result == R::RoyalFlush_NoWild; }
bool IsAcesWithKicker(R result, ::Poker::GameType type) {
  return type == ::Poker::GameType::DoubleDoubleBonus && result == R::FourOfAKind_AceKicker;
}
}  // namespace

int32_t Halvory100DealingSystem::MultiplierFor(int roll, R coming, ::Poker::GameType type) {
  // Rolls 0 to 1399 give 1 whatever is coming. Above that the category decides: a roll of 1440
  // gives 2 for a royal, 4 for aces with a kicker, and the inherited table's value otherwise.
  if (roll < 1400) return 1;
  if (IsRoyal(coming)) return 2;
  if (IsAcesWithKicker(coming, type)) {
    if (roll < 1415) return 2;
    if (roll < 1432) return 3;
    if (roll < 1448) return 4;
    return 5;
  }
  return MultiplierForRoll(roll);
}

int32_t Halvory100DealingSystem::CapForced(int32_t forced, R coming, ::Poker::GameType type) {
  // A forced 8 becomes 5 here, while 5 or less stays; for a royal the same 8 becomes 2.
  if (IsAcesWithKicker(coming, type)) return forced >= 6 ? 5 : forced;
  if (IsRoyal(coming)) return forced != 1 ? 2 : forced;
  return forced;
}

void Halvory100DealingSystem::OnEnableComplete() {
  HalvoryDealingSystem::OnEnableComplete();
  Listen(true);
}

void Halvory100DealingSystem::OnDisableComplete() {
  Listen(false);
  HalvoryDealingSystem::OnDisableComplete();
}

void Halvory100DealingSystem::Listen(bool add) {
  ::Poker::WirePublic<P::Halvory100PreDealHandResult>(add, {this, [this](const R& r) { OnPreDealHandResult(r); }});
}

void Halvory100DealingSystem::OnPaytableSet(::Poker::Paytable* paytable) {
  HalvoryDealingSystem::OnPaytableSet(paytable);
  // A null paytable leaves the previous game type in force.
  if (paytable != nullptr) gameType = paytable->GetGameType(::Poker::Paytable::PaytableType::Standard);
}

void Halvory100DealingSystem::BeginDealing() {
  ::Poker::DealingSystem::BeginDealing();
  Engine::Log::Info("BeginDealing");
  // This must come before the pre-check, whose answer arrives during the call; clearing afterwards
  // would wipe it.
  dealHandResult = R::Nothing;
  if (auto* hand0 = dynamic_cast<Halvory100Hand*>(GetHand(0))) hand0->PreCheckDealCards();
  HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  multiplyBet = bets != nullptr ? bets->GetMultiplyBet() : 0;
  pauseDealing = false;
  // As in the free game: a forced multiplier is for test rounds only, a tracked round draws its own.
  if (multiplyPicked && ::Poker::RoundServices::Get().IsTrackingPlay()) {
    multiplyPicked = false;
    multiply = 1;
  }
  if (!multiplyPicked) {
    if (multiplyBet >= 1) PickMultiplier();
    return;
  }
  multiply = CapForced(multiply, dealHandResult, gameType);
}

void Halvory100DealingSystem::PickMultiplier() {
  // Set first, so that leaving early without a multiplier bet still gives a plain 1.
  multiply = 1;
  const HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  if (bets == nullptr || bets->GetMultiplyBet() == 0) return;
  const int roll = GetRandom(kRollRange);
  multiplyCard = Engine::Random::Range(0, 4);
  multiply = MultiplierFor(roll, dealHandResult, gameType);
}

void Halvory100DealingSystem::PlayWinSound(int hand, R result) {
  // The last bet hand makes no sound here: with 100 hands bet, hands 0 to 98 pass and 99 returns.
  if (hand >= GetHandsBet() - 1) return;
  if (bCountUpWinSounds && result != R::Nothing) {
    Games::Poker::Halvory::HalvoryAudioManager::PlayWinSoundFromResult(result);
  } else {
    Halvory100AudioManager::PlayLooseSound();
  }
}

}  // namespace Games::Poker::MorvaneHalvory
