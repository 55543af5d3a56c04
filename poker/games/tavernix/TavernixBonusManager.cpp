/*
 * Runs the hands' multipliers from three events: a bet change switches the bonus on or off, a new
 * paytable collects and resets the hands, and a state change drives each deal. On Dealing, active
 * hands climb one step and the others draw for a start; on WaitingForDeal the win rate goes back
 * to its normal value. The hands list is shared by these handlers and is filled only on a paytable
 * change, so until then the loops have nothing to work on.
 */
#include "poker/games/tavernix/TavernixBonusManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/tavernix/TavernixAudioManager.h"
#include "poker/games/tavernix/TavernixBonusBoxManager.h"
#include "poker/games/tavernix/TavernixHand.h"
#include "poker/games/tavernix/TavernixPickScreenInterface.h"

namespace Poker::Tavernix {

namespace {

// Four decimals, ties to even: the comparison is made on these whole numbers, never on the floats.
long long Quantised(float x) { return std::llrint(static_cast<double>(x) * 10000.0); }

}  // namespace

TavernixBonusManager* TavernixBonusManager::Instance() { return Engine::InstanceSlot<TavernixBonusManager>::Get(); }

void TavernixBonusManager::Awake() { Engine::InstanceSlot<TavernixBonusManager>::Set(this); }

void TavernixBonusManager::OnDestroy() { Engine::InstanceSlot<TavernixBonusManager>::Release(this); }

// Calls must alternate between true and false: a second add would overwrite the handles, and the
// first subscriptions could no longer be removed. The callbacks hold this object's pointer, so
// they have to be removed before it is destroyed.
void TavernixBonusManager::Listen(bool add) {
  if (add) {
    betHandle_ = BettingSystem::onBetChanged.Add([this] { OnBetChanged(); });
    paytableHandle_ = GameStateManagerBehaviour::OnPaytableChange.Add([this](Paytable* p) { OnPaytableChanged(p); });
    stateHandle_ = GameStateManagerBehaviour::onStateChanged.Add([this](GameStateType s) { OnGameStateChanged(s); });
  } else {
    BettingSystem::onBetChanged.Remove(betHandle_);
    GameStateManagerBehaviour::OnPaytableChange.Remove(paytableHandle_);
    GameStateManagerBehaviour::onStateChanged.Remove(stateHandle_);
  }
}

void TavernixBonusManager::TakeHands() {
  hands.clear();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  // A hand of another type becomes an empty entry, which is why each loop over hands tests for
  // null.
  for (const Engine::Ref<Hand>& hand : dealer->Hands) hands.emplace_back(dynamic_cast<TavernixHand*>(hand.Get()));
}

void TavernixBonusManager::OnBetChanged() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  // The comparison is strict, so a bet equal to kBonusAbove leaves the bonus off. Without a
  // betting system the bet counts as 0.
  bonusBetActive = bet > kBonusAbove;
  if (TavernixBonusBoxManager* box = TavernixBonusBoxManager::Instance()) box->SetBonusBoxState(bonusBetActive);
  for (const Engine::Ref<TavernixHand>& ref : hands) {
    if (TavernixHand* hand = ref.Get()) hand->SetBonusActive(bonusBetActive);
  }
}

void TavernixBonusManager::OnPaytableChanged(Paytable*) {
  TakeHands();
  for (const Engine::Ref<TavernixHand>& ref : hands) {
    if (TavernixHand* hand = ref.Get()) hand->ResetHandMultipliers();
  }
  // The ladders take the bet's brightness at once, before the first bet press.
  OnBetChanged();
}

void TavernixBonusManager::OnGameStateChanged(GameStateType state) {
  if (state == GameStateType::WaitingForDeal) {
    ResetMultiplierWinRateGaff();
  } else if (state == GameStateType::Dealing) {
    SetHandMultiplierWins();
  }
}

// The value after the given one in the list, wrapping at the end. With 2, 4, 6, 12 in the list, 4
// gives 6, while 12 or a value not listed gives 2.
int TavernixBonusManager::NextMultiplier(int multiplier) const {
  if (availableMultiplierList.empty()) return 1;
  const auto at = std::find(availableMultiplierList.begin(), availableMultiplierList.end(), multiplier);
  if (at == availableMultiplierList.end() || at + 1 == availableMultiplierList.end()) {
    return availableMultiplierList.front();
  }
  return *(at + 1);
}

// Equality wins after rounding: a rate of 0.25 and a draw of 0.25004 both become 2500, so the draw
// wins. A rate of 1 becomes 10000, which no draw exceeds.
bool TavernixBonusManager::WinsMultiplier(float rate, float r) { return Quantised(rate) >= Quantised(r); }

float TavernixBonusManager::DrawUniform() {
  // 24 bits fill a float's mantissa exactly and keep 1 out of reach.
  return static_cast<float>(Engine::Random::NextUInt() >> 8) / 16777216.0f;
}

int TavernixBonusManager::SoundForTop(int top) {
  switch (top) {
    case 2:
    case 4: return 0;
    case 6: return 1;
    case 12: return 2;
    default: return -1;
  }
}

void TavernixBonusManager::SetHandMultiplierWins() {
  if (!bonusBetActive) return;
  // A forced rate serves only where forcing is allowed and never in a tracked round.
  const bool forcingAllowed = Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
  const float rate = forcingAllowed ? multiplierWinRate : ungaffedMultiplierWinRate;
  int top = 0;
  for (const Engine::Ref<TavernixHand>& ref : hands) {
    TavernixHand* hand = ref.Get();
    if (hand == nullptr) continue;
    // The reset comes before the multiplierActive test, so that test sees the hand as the reset
    // leaves it.
    if (hand->Multiplier >= kResetRung) hand->ResetHandMultipliers();
    if (hand->multiplierActive) {
      hand->SetNextMultiplier();
      top = std::max(top, hand->Multiplier);
    } else if (WinsMultiplier(rate, DrawUniform())) {
      // A hand that starts here does not climb in this deal and does not count towards top; its
      // first climb comes with a later deal.
      hand->SetImageMultipliers(2);
      hand->multiplierActive = true;
    }
  }
  // One sound serves the whole deal: hands climbing to 4 and 6 give top 6 and sound 1. If no hand
  // climbed, top stays 0 and nothing plays.
  const int sound = SoundForTop(top);
  if (sound >= 0) {
    if (TavernixAudioManager* audio = TavernixAudioManager::TavernixInstance()) audio->PlayMultiplierSound(sound);
  }
}

void TavernixBonusManager::ResetMultiplierWinRateGaff() {
  multiplierWinRate = ungaffedMultiplierWinRate;
  if (TavernixPickScreenInterface* pick = TavernixPickScreenInterface::Instance()) pick->ResetGaff();
}

// The setting lasts until the next WaitingForDeal, which restores the normal rate, so it has to be
// made after that state begins and before Dealing reads it.
void TavernixBonusManager::SetMutliplierWinRateGaff(bool gaffed) {
  multiplierWinRate = gaffed ? 1.0f : ungaffedMultiplierWinRate;
}

}  // namespace Poker::Tavernix
