/*
 * Picks the wheel's result and turns it into credits. Each spin goes from a draw, or a forced
 * code, to a result code, which finds the segment to stop on, goes into currentSpinValue, and is
 * either the credit amount itself or the key of a jackpot meter. BeginDealing clears the round's
 * total and jackpot flag, SpinPressed updates them, and SetStateCollectWinnings hands both to the
 * big win display, so they must keep their values from the deal to the collection.
 */
#include "poker/games/sulvane/SulvaneDealingSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/side/ProgressiveMeters.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/sulvane/SulvaneValueDisplay.h"
#include "poker/games/sulvane/SulvaneWheel.h"
#include "poker/games/wheels/FendrixWinDisplay.h"

namespace Poker::Sulvane {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// One slice of the draw: a roll belongs to the first band whose bound exceeds it, so the bounds
// must rise. A band's weight is its bound less the previous one: 500 has 38 - 20 = 18.
struct Band {
  int32_t below;
  int32_t code;
};
constexpr std::array<Band, 11> kBands = {{{10, 175},
                                          {11, SulvaneDealingSystem::kMajor},
                                          {20, 225},
                                          {38, 500},
                                          {49, 200},
                                          {57, 275},
                                          {60, SulvaneDealingSystem::kMinor},
                                          {70, 250},
                                          {82, 600},
                                          {108, 375},
                                          {116, 750}}};
// Must equal the last band's bound, or the odds of the codes change.
constexpr int32_t kRolls = 116;
// The index is the wheel segment, so this order must match the face the scene builds.
constexpr std::array<int32_t, 11> kFace = {500, 200, 275, SulvaneDealingSystem::kMinor, 250, 600,
                                           375, 750, 175, SulvaneDealingSystem::kMajor, 225};

ProgressiveController<MajorMinorProgressive>* Meters() {
  MajorMinorProgressiveCoordinator* coordinator = MajorMinorProgressiveCoordinator::Instance();
  return coordinator != nullptr ? coordinator->Controller.get() : nullptr;
}
}  // namespace

std::array<int32_t, 11> SulvaneDealingSystem::GetAllSegments() {
  std::array<int32_t, 11> codes{};
  for (size_t i = 0; i < kBands.size(); ++i) codes[i] = kBands[i].code;
  return codes;
}

int32_t SulvaneDealingSystem::CodeForRoll(int32_t roll) {
  for (const Band& band : kBands) {
    if (roll < band.below) return band.code;
  }
  return kBands.back().code;
}

void SulvaneDealingSystem::WireStates(bool add) {
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { OnGameStateBegins(state); }});
}

void SulvaneDealingSystem::OnEnableComplete() {
  FendrixDealingSystem::OnEnableComplete();
  WireStates(true);
}

void SulvaneDealingSystem::OnDisableComplete() {
  FendrixDealingSystem::OnDisableComplete();
  WireStates(false);
}

void SulvaneDealingSystem::OnGameStateBegins(GameState* state) {
  if (state != nullptr && state->GetState() == GameStateType::WaitingForDeal) SulvaneValueDisplay::SetLock(false);
}

void SulvaneDealingSystem::BeginDealing() {
  FendrixDealingSystem::BeginDealing();
  _hasWonJackpot = false;
  _totalSpinWin = 0;
  if (auto* meters = Meters()) meters->OnDeal();
  SulvaneWheel::OnNewGame();
}

int32_t SulvaneDealingSystem::pickSegmentAmount() {
  const int32_t roll = Engine::Random::Range(0, kRolls);
  // Zero is a real code (MINOR), so -1 marks none; the forced code is cleared before it is
  // returned.
  if (Common::Core::GaffChecker::CanGaff() && _gaffedSegment >= 0) {
    const int32_t forced = _gaffedSegment;
    _gaffedSegment = -1;
    return forced;
  }
  return CodeForRoll(roll);
}

// Takes the result code, not the credits won: 375 gives segment 6 and MAJOR (1) gives segment 9.
int32_t SulvaneDealingSystem::getSegmentFromAmount(int32_t amount) {
  for (size_t segment = 0; segment < kFace.size(); ++segment) {
    if (kFace[segment] == amount) return static_cast<int32_t>(segment);
  }
  Engine::Log::Error(std::string(42, '@'), " ERROR in Dealing System segment picker code");
  return -1;
}

void SulvaneDealingSystem::SpinPressed() {
  const int32_t code = pickSegmentAmount();
  currentSpinValue = code;
  int32_t amount = code;
  if (IsJackpot(code)) {
    // Order matters: the displays are locked and the meter is read before the reset. With MAJOR at
    // 2300, amount becomes 2300 while code stays 1 and still finds its segment; without meters the
    // jackpot adds 0.
    SulvaneValueDisplay::SetLock(true);
    _hasWonJackpot = true;
    const auto key = static_cast<MajorMinorProgressive>(code);
    auto* meters = Meters();
    amount = meters != nullptr ? meters->GetValue(key) : 0;
    if (meters != nullptr) meters->ResetProgressive(key);
  }
  _totalSpinWin += amount;
  if (Fendrix::FendrixWheel* wheel = Wheel.Get()) {
    wheel->hide(false);
    wheel->spinWithAmount(getSegmentFromAmount(code), amount);
  }
  MessengerMessage<M::DisableQVLogo>::Broadcast(true);
}

void SulvaneDealingSystem::SetStateCollectWinnings() {
  // A round without wheel credits starts no count-up, but the base step below runs in either case.
  if (!dealingPaused && _totalSpinWin > 0) {
    if (FendrixWinDisplay* display = FendrixWinDisplay::Instance()) {
      StartRoutine(display->PrepareToRollUp(_totalSpinWin, _hasWonJackpot));
    }
  }
  FendrixDealingSystem::SetStateCollectWinnings();
}

void SulvaneDealingSystem::SetGaff(int32_t code) {
  if (Common::Core::GaffChecker::CanGaff()) _gaffedSegment = code;
}

}  // namespace Poker::Sulvane
