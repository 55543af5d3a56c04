/*
 * Holds the feature's outcome for the round in one static state and draws it from weighted tables.
 * A paytable set fills the two pickers, a game start arms one roll, and the roll takes either a
 * forced outcome or a weighted entry, which may lead to a second draw for the prize. The outcome
 * then stays readable until the next game start.
 */
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/WeightedValuePicker.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/halvorywheel/HalvoryWheelTableIndex.h"
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"

namespace Poker::HalvoryWheel {

namespace {

// The defaults mean no outcome and nothing forced: a multiplier of 1 and a prize of 0. Empty
// pickers mean the feature is off.
struct State {
  int32_t multiplier = 1;
  int32_t wheelWin = 0;
  std::optional<Common::Core::WeightedValuePicker<HalvoryWeightedValue>> weightedValuePicker;
  std::optional<Common::Core::WeightedValuePicker<HalvoryWheelWheelWeights>> wheelWeightedValuePicker;
  bool shouldChangeValues = false;
  int32_t multiplierGaff = 1;
  int32_t wheelWinGaff = 0;
};

State& S() {
  static State state;
  // A function-local static registers the reset just once, on first use; the reset puts the whole
  // state back to its defaults, pickers included.
  static const bool registered = Engine::Statics::Register([] { state = State{}; });
  (void)registered;
  return state;
}

}  // namespace

int32_t HalvoryWheelBonusLogic::Multiplier() { return S().multiplier; }
int32_t HalvoryWheelBonusLogic::WheelWin() { return S().wheelWin; }
int32_t HalvoryWheelBonusLogic::MultiplierGaff() { return S().multiplierGaff; }
int32_t HalvoryWheelBonusLogic::WheelWinGaff() { return S().wheelWinGaff; }
bool HalvoryWheelBonusLogic::HasTables() { return S().weightedValuePicker && S().wheelWeightedValuePicker; }

void HalvoryWheelBonusLogic::OnPayTableSet(Paytable* paytable) {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  // A missing dealer gives 0 hands and a missing index gives table 0. Neither has a table, so
  // SetTables refuses them and turns the feature off.
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  const HalvoryWheelTableIndex* index =
      paytable != nullptr ? paytable->gameObject()->GetComponent<HalvoryWheelTableIndex>() : nullptr;
  SetTables(hands, index != nullptr ? index->wheelTable : 0);
}

bool HalvoryWheelBonusLogic::SetTables(int hands, int wheelTable) {
  State& s = S();
  const auto* multipliers = HalvoryWheelMultiplierWeights::GetMultiplierTable(hands);
  const auto* prizes = HalvoryWheelWeights::GetWheelWeights(wheelTable);
  if (multipliers == nullptr || prizes == nullptr) {
    // Without a table the draw would have nothing to pick from: the feature stays off rather than guess.
    Engine::Log::Error("HalvoryWheelBonusLogic: no feature tables for ", hands, " hands and wheel table ", wheelTable,
                       "; the feature is off");
    // Both pickers go even if only one table is missing, so a new paytable can't draw from the
    // previous one's tables.
    s.weightedValuePicker.reset();
    s.wheelWeightedValuePicker.reset();
    return false;
  }
  s.weightedValuePicker.emplace(*multipliers);
  s.wheelWeightedValuePicker.emplace(*prizes);
  return true;
}

void HalvoryWheelBonusLogic::OnGameStart() {
  State& s = S();
  s.shouldChangeValues = true;
  s.multiplier = 1;
  s.wheelWin = 0;
}

void HalvoryWheelBonusLogic::RollForHalvory() {
  State& s = S();
  if (!s.shouldChangeValues) return;
  // The roll is spent before the tables are checked, so tables that arrive later in the same deal
  // do not bring a late draw.
  s.shouldChangeValues = false;
  if (!HasTables()) return;
  if (s.wheelWinGaff > 0 && HalvoryWheelWeights::SegmentOf(s.wheelWinGaff) < 0) {
    // The wheel could only stop on a prize it shows: a forced prize without a segment is dropped, not paid.
    Engine::Log::Warning("HalvoryWheelBonusLogic: no wheel segment shows the forced prize ", s.wheelWinGaff,
                         "; the deal draws its own outcome");
    // Clearing the forced values makes the next test fail, and control falls through to the
    // weighted draw.
    ResetGaff();
  }
  // Permission is asked again here, because it may have ended since the value was set. A forced
  // multiplier of 5 gives multiplier 5 and prize 0, and the forced values return to 1 and 0 so
  // that the next deal is drawn normally.
  if (Common::Core::GaffChecker::CanGaff() && (s.multiplierGaff > 1 || s.wheelWinGaff > 0)) {
    s.multiplier = s.multiplierGaff;
    s.wheelWin = s.wheelWinGaff;
    ResetGaff();
    return;
  }
  const HalvoryWeightedValue& entry = s.weightedValuePicker->GetValue();
  s.multiplier = entry.Multiplier;
  // The prize is fixed here, before any wheel is shown; the wheel later presents a result that
  // already exists.
  s.wheelWin = entry.IsWheel ? s.wheelWeightedValuePicker->GetValue().Win : 0;
}

// Each setter puts the other forced value back to its neutral one, so the last call wins and a
// multiplier and a prize are never forced together.
void HalvoryWheelBonusLogic::SetMultiplierGaff(int32_t multiplier) {
  if (!Common::Core::GaffChecker::CanGaff()) return;
  S().multiplierGaff = multiplier;
  S().wheelWinGaff = 0;
}

void HalvoryWheelBonusLogic::SetWheelGaff(int32_t prize) {
  if (!Common::Core::GaffChecker::CanGaff()) return;
  S().multiplierGaff = 1;
  S().wheelWinGaff = prize;
}

void HalvoryWheelBonusLogic::ResetGaff() {
  S().multiplierGaff = 1;
  S().wheelWinGaff = 0;
}

}  // namespace Poker::HalvoryWheel
