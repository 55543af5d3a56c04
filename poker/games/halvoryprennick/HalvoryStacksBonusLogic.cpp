/*
 * Keeps one shared roll result and the two weighted pickers it is drawn from. SetHandCount builds
 * both pickers or drops both, OnGameStart arms the roll, and RollForHalvory spends that arming to
 * write the values the getters return. Forced values wait in the same state until a permitted roll
 * uses them or they are reset.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::HalvoryPrennick {

namespace {

// Before the first OnGameStart the multiplier is 0 rather than 1. A multiplierGaff of 1 with a
// bonusHandsGaff of 0 means that nothing is forced.
struct State {
  int multiplier = 0;
  int amountOfBonusHands = 0;
  std::optional<HalvoryStacksBonusLogic::MultiplierPicker> multiplierPicker;
  std::optional<HalvoryStacksBonusLogic::BonusHandPicker> bonusHandPicker;
  bool shouldChangeValues = false;
  int multiplierGaff = 1;
  int bonusHandsGaff = 0;
};

State& S() {
  static State state;
  return state;
}

const bool kReset = Engine::Statics::Register([] { S() = State{}; });

// Takes a fresh draw at each call, so two calls may give different counts; 0 without a picker.
int DrawCount() { return S().bonusHandPicker ? S().bonusHandPicker->GetValue().Hands : 0; }

}  // namespace

int HalvoryStacksBonusLogic::Multiplier() { return S().multiplier; }
int HalvoryStacksBonusLogic::AmountOfBonusHands() { return S().amountOfBonusHands; }

const HalvoryStacksBonusLogic::BonusHandPicker* HalvoryStacksBonusLogic::WeightedBonusHandValuePicker() {
  return S().bonusHandPicker ? &*S().bonusHandPicker : nullptr;
}

const HalvoryStacksBonusLogic::MultiplierPicker* HalvoryStacksBonusLogic::WeightedMultiplierPicker() {
  return S().multiplierPicker ? &*S().multiplierPicker : nullptr;
}

int HalvoryStacksBonusLogic::MaximumBonusHands() {
  const BonusHandPicker* picker = WeightedBonusHandValuePicker();
  if (picker == nullptr) return 0;
  int most = 0;
  for (const auto& entry : picker->Values()) most = std::max(most, entry.Hands);
  return most;
}

void HalvoryStacksBonusLogic::OnPayTableSet(Paytable*) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  SetHandCount(dealer != nullptr ? dealer->HandCount() : 0);
}

void HalvoryStacksBonusLogic::SetHandCount(int numHands) {
  const auto multipliers = HalvoryStacksMultiplierWeights::GetMultiplierTable(numHands);
  const auto counts = HalvoryStacksBonusHandWeights::GetBonusHandTable(numHands);
  if (multipliers.empty() || counts.empty()) {
    // Without tables no roll can be made: the feature stays off rather than the deal waiting on a card.
    Engine::Log::Error("HalvoryStacksBonusLogic: no weight tables for ", numHands, " hands; the feature is off");
    // Dropping both pickers also removes those of an earlier hand count, which would otherwise go
    // on answering rolls.
    S().multiplierPicker.reset();
    S().bonusHandPicker.reset();
    return;
  }
  S().multiplierPicker.emplace(std::vector<HalvoryStacksWeightedValue>(multipliers.begin(), multipliers.end()));
  S().bonusHandPicker.emplace(std::vector<HalvoryStacksWeightedBonusHandValue>(counts.begin(), counts.end()));
}

void HalvoryStacksBonusLogic::OnGameStart() {
  S().shouldChangeValues = true;
  S().multiplier = 1;
  S().amountOfBonusHands = 0;
}

void HalvoryStacksBonusLogic::RollForHalvory() {
  State& s = S();
  if (!s.shouldChangeValues) return;
  s.shouldChangeValues = false;
  // This exit comes before the forced values are looked at, so they stay stored for a later roll.
  if (!s.multiplierPicker || !s.bonusHandPicker) {
    s.multiplier = 1;
    s.amountOfBonusHands = 0;
    return;
  }
  // One forced value replaces both draws: a count of 4 forced alone gives multiplier 1 with 4
  // hands, which the dealer treats as no feature.
  if (Common::Core::GaffChecker::CanGaff() && (s.multiplierGaff > 1 || s.bonusHandsGaff > 0)) {
    s.multiplier = s.multiplierGaff;
    s.amountOfBonusHands = s.bonusHandsGaff;
    ResetGaff();
  } else {
    s.multiplier = s.multiplierPicker->GetValue().Multiplier;
    s.amountOfBonusHands = s.bonusHandPicker->GetValue().Hands;
  }
  if (s.multiplier > 1) {
    // The bonus-hands card only fires for 2 hands or more, and the deal waits for it.
    if (s.amountOfBonusHands < 2) s.amountOfBonusHands = DrawCount();
    // With a largest table count of 9, a forced 12 becomes 9.
    s.amountOfBonusHands = std::min(s.amountOfBonusHands, MaximumBonusHands());
  }
}

void HalvoryStacksBonusLogic::SetMultiplierGaff(int multiplier) {
  if (Common::Core::GaffChecker::CanGaff()) S().multiplierGaff = multiplier;
}

void HalvoryStacksBonusLogic::SetBonusHandsGaff(int count) {
  if (!Common::Core::GaffChecker::CanGaff()) return;
  // A count below 1 is drawn here, when the value is forced, and not at the roll. Without a picker
  // it stores 0, which forces nothing.
  S().bonusHandsGaff = count < 1 ? DrawCount() : count;
}

void HalvoryStacksBonusLogic::ResetGaff() {
  S().multiplierGaff = 1;
  S().bonusHandsGaff = 0;
}

}  // namespace Poker::HalvoryPrennick
