/*
 * Chooses the wheel's weights when a paytable is set, draws an award from them in
 * pickSegmentAmount, and shows the win on the spinning hand when the wheel stops. The weights pass
 * from the built-in tables through the weights member into currentWeights, so a paytable has to be
 * set before a spin can be drawn by weight. Weights follow the order of Awards, while the face and
 * the forced segment follow AwardOrder; the award amount is what links the two orders.
 */
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/vornicwheel/VornicWheelAudioManager.h"
#include "poker/games/vornicwheel/VornicWheelHandInterfaceBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelPaytable.h"
#include "poker/games/vornicwheel/VornicWheelWheel.h"
#include "shell/frame/GameUIController.h"

namespace Poker::VornicWheel {

namespace {

using F = GameFamily;
using Manager = GameStateManagerBehaviour;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Weights = VornicWheelDealingSystem::Weights;

// One family's line in a table. The weights are relative: in the first three-hand row they sum to
// 99, so 250 with weight 2 comes up in 2 of 99 rolls.
struct Row {
  F family;
  Weights weights;  // in Awards order: 250 500 1000 2000, then 14x .. 20x
};

// The designer's weight tables. A family missing at a hand count has none: its paytables are not offered there.
const Row kThreeHands[] = {
    {F::F0SF1, {2, 2, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F0SF2, {1, 1, 2, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F0SF4, {2, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F0SF5, {1, 1, 1, 1, 45, 20, 10, 1, 1, 1, 40}},
    {F::F1SF1, {2, 2, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F1SF2, {1, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F2SF1, {1, 2, 2, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F2SF2, {1, 1, 2, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F2SF3, {1, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F2SF4, {1, 1, 1, 1, 28, 20, 10, 1, 1, 1, 40}},
    {F::F3SF1, {1, 1, 2, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F3SF2, {1, 2, 1, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F3SF3, {1, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F3SF4, {1, 1, 1, 1, 50, 20, 10, 1, 1, 1, 40}},
    {F::F3SF7, {1, 1, 1, 1, 35, 20, 10, 1, 1, 1, 40}},  {F::F4SF1, {2, 2, 1, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F4SF2, {1, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F4SF3, {1, 1, 1, 1, 30, 20, 10, 1, 1, 1, 40}},
    {F::F4SF4, {1, 1, 1, 1, 45, 20, 10, 1, 1, 1, 40}},  {F::F7SF1, {1, 1, 2, 1, 20, 20, 10, 1, 1, 1, 40}},
    {F::F7SF2, {1, 1, 1, 1, 20, 20, 10, 1, 1, 1, 40}},  {F::F7SF3, {1, 1, 1, 1, 35, 20, 10, 1, 1, 1, 40}},
    {F::F7SF4, {1, 1, 1, 1, 40, 20, 10, 1, 1, 1, 40}},  {F::F9SF3, {2, 2, 2, 1, 20, 10, 5, 1, 1, 1, 40}},
    {F::F9SF5, {1, 2, 1, 1, 20, 10, 5, 1, 1, 1, 40}},   {F::F9SF6, {1, 1, 1, 1, 30, 10, 5, 1, 1, 1, 40}},
    {F::F9SF7, {1, 1, 1, 2, 59, 20, 10, 2, 3, 4, 80}},  {F::F10SF2, {2, 2, 2, 5, 76, 30, 10, 4, 4, 4, 120}},
    {F::F10SF3, {2, 2, 2, 3, 76, 30, 10, 4, 4, 4, 120}}, {F::F10SF4, {1, 2, 2, 2, 75, 30, 10, 4, 4, 4, 120}},
};

// Same layout for five hands. Rows need not share a sum, because the draw adds up whichever
// weights are current: F0SF2 sums to 307 here and F0SF4 to 324.
const Row kFiveHands[] = {
    {F::F0SF2, {2, 2, 2, 2, 80, 60, 30, 3, 3, 3, 120}},  {F::F0SF3, {1, 1, 1, 2, 80, 60, 30, 3, 3, 3, 120}},
    {F::F0SF4, {1, 1, 2, 1, 100, 60, 30, 3, 3, 3, 120}}, {F::F0SF5, {1, 1, 1, 1, 140, 60, 30, 3, 3, 3, 120}},
    {F::F1SF1, {2, 2, 2, 2, 80, 60, 30, 3, 3, 3, 120}},  {F::F1SF2, {1, 1, 2, 1, 80, 60, 30, 3, 3, 3, 120}},
    {F::F2SF1, {1, 2, 2, 2, 80, 60, 30, 3, 3, 3, 120}},  {F::F2SF3, {2, 1, 1, 1, 80, 60, 30, 3, 3, 3, 120}},
    {F::F2SF4, {1, 1, 1, 1, 165, 60, 30, 3, 3, 3, 120}}, {F::F3SF2, {2, 2, 3, 2, 80, 60, 30, 3, 3, 3, 120}},
    {F::F3SF3, {1, 1, 1, 2, 80, 60, 30, 3, 3, 3, 120}},  {F::F3SF4, {1, 1, 1, 1, 165, 60, 30, 3, 3, 3, 120}},
    {F::F3SF7, {1, 1, 1, 1, 80, 60, 30, 3, 3, 3, 120}},  {F::F4SF1, {1, 2, 1, 2, 60, 60, 30, 3, 3, 3, 120}},
    {F::F4SF2, {1, 1, 2, 1, 60, 60, 30, 3, 3, 3, 120}},  {F::F4SF3, {1, 1, 1, 1, 80, 60, 30, 3, 3, 3, 120}},
    {F::F4SF4, {1, 1, 1, 1, 165, 60, 30, 3, 3, 3, 120}}, {F::F7SF1, {3, 3, 2, 2, 80, 60, 30, 3, 3, 3, 120}},
    {F::F7SF2, {2, 1, 1, 2, 120, 60, 30, 3, 3, 3, 120}}, {F::F7SF3, {1, 2, 1, 1, 120, 60, 30, 3, 3, 3, 120}},
    {F::F7SF4, {1, 1, 1, 1, 165, 60, 30, 3, 3, 3, 120}}, {F::F9SF3, {4, 4, 5, 5, 70, 50, 20, 3, 3, 3, 140}},
    {F::F9SF5, {4, 4, 4, 3, 70, 50, 20, 3, 3, 3, 140}},  {F::F9SF6, {4, 3, 3, 3, 70, 50, 20, 3, 3, 3, 140}},
    {F::F9SF7, {3, 3, 2, 2, 70, 50, 20, 3, 3, 3, 140}},  {F::F10SF2, {2, 2, 2, 7, 70, 50, 20, 3, 3, 3, 155}},
    {F::F10SF3, {2, 2, 2, 4, 70, 50, 20, 3, 3, 3, 155}}, {F::F10SF4, {2, 2, 3, 3, 70, 50, 20, 3, 3, 3, 155}},
};

}  // namespace

// Built on the first call and returned by reference from then on. Only hand counts 3 and 5 get an
// entry, and a family listed twice in one table would keep its last row.
const VornicWheelDealingSystem::WeightTable& VornicWheelDealingSystem::BuiltInTable() {
  static const WeightTable table = [] {
    WeightTable built;
    for (const Row& row : kThreeHands) built[3][row.family] = row.weights;
    for (const Row& row : kFiveHands) built[5][row.family] = row.weights;
    return built;
  }();
  return table;
}

VornicWheelDealingSystem::VornicWheelDealingSystem() : weights(BuiltInTable()) {}

// Null when there is no dealer or the current one is of another type, so callers have to check the
// result.
VornicWheelDealingSystem* VornicWheelDealingSystem::GetInstance() {
  return dynamic_cast<VornicWheelDealingSystem*>(DealingSystem::GetInstance());
}

// The value is stored as given; pickSegmentAmount tests the range and the permission at the draw.
void VornicWheelDealingSystem::SetGaffWheelWin(int32_t segment) {
  if (VornicWheelDealingSystem* dealer = GetInstance()) dealer->SetNextWheelWin(segment);
}

// Falls back to hand 0 while NextHand is outside the table, for example 3 at three hands.
int VornicWheelDealingSystem::GetCurrentHandIndex() const { return NextHand >= 0 && NextHand < HandCount() ? NextHand : 0; }

HandResultType VornicWheelDealingSystem::GetActivatingResult() {
  const Paytable* paytable = Manager::GetActivePaytable();
  // With no active paytable the answer is the one for games outside the deuces list.
  if (paytable == nullptr) return HandResultType::FullHouse;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return std::ranges::find(PokerFamilies::DeucesGames, type) != PokerFamilies::DeucesGames.end()
             ? HandResultType::StraightFlush
             : HandResultType::FullHouse;
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void VornicWheelDealingSystem::OnEnableComplete() {
  FendrixDealingSystem::OnEnableComplete();
  // A forced segment belongs to the play it was set in.
  playModeHandle_ = Frame::OnPlayModeChanged.Add([this](Frame::PlayMode) { gaffedValue = -1; });
}

void VornicWheelDealingSystem::OnDisableComplete() {
  FendrixDealingSystem::OnDisableComplete();
  // The handler captures this, so it must not stay registered: a later play-mode change would
  // write to a dealer that may be gone.
  Frame::OnPlayModeChanged.Remove(playModeHandle_);
}

void VornicWheelDealingSystem::SetStateCollectWinnings() {
  // While dealing is paused nothing happens at all: the forced segment, the win label and the
  // state stay as they are.
  if (dealingPaused) return;
  gaffedValue = -1;
  if (Fendrix::FendrixPlayScreen* screen = playScreen.Get()) screen->ResetWinLabel();
  // Names DealingSystem's version directly, so one in FendrixDealingSystem would not run here.
  DealingSystem::SetStateCollectWinnings();
}

// ---- the weights -----------------------------------------------------------------------------------------------

const Weights* VornicWheelDealingSystem::BuiltInWeights(int hands, GameFamily family) const {
  // Both lookups use find because the method is const and a missing hand count or family must give
  // nullptr, not a new row of zeros.
  const auto count = weights.find(hands);
  if (count == weights.end()) return nullptr;
  const auto found = count->second.find(family);
  return found != count->second.end() ? &found->second : nullptr;
}

// Prefers the paytable's own weights, then the built-in row for its hand count and family. When
// neither is found the error is logged and currentWeights stays as it was, as it does for a null
// paytable.
void VornicWheelDealingSystem::OnPaytableSet(Paytable* paytable) {
  FendrixDealingSystem::OnPaytableSet(paytable);
  if (paytable == nullptr) return;
  const int hands = HandCount();
  if (const auto* own = dynamic_cast<const VornicWheelPaytable*>(paytable); own != nullptr && !own->WheelWeightOverride.empty()) {
    // The draw reads one weight per segment: an override of another length would weigh segments that are not
    // there, or leave some out, so it is refused rather than taken.
    if (own->WheelWeightOverride.size() == static_cast<size_t>(kSegments)) {
      currentWeights = own->WheelWeightOverride;
      return;
    }
    Engine::Log::Error("Wheel weight override of ", own->WheelWeightOverride.size(), " weights ignored, ",
                       kSegments, " needed");
  }
  // A refused override also gets here, so such a paytable still plays with its family's built-in
  // row if there is one.
  if (const Weights* builtIn = BuiltInWeights(hands, paytable->family)) {
    currentWeights.assign(builtIn->begin(), builtIn->end());
    return;
  }
  Engine::Log::Error("No weights set for ", hands, " hands, ", ToString(paytable->family), " family");
}

// ---- the trigger and the spin ----------------------------------------------------------------------------------

bool VornicWheelDealingSystem::ResultActivatesWheel(HandResultType result) { return result == GetActivatingResult(); }

void VornicWheelDealingSystem::onEvalBegins(bool value) {
  FendrixDealingSystem::onEvalBegins(value);
  // Runs for either value of the flag, so labels still flashing from earlier wheel wins stop in
  // both cases.
  VornicWheelHandInterfaceBehaviour::ResetFlashers();
}

// Adds up the weights and returns the first award whose running sum exceeds roll, which gives each
// award as many rolls as its weight. With weights 2, 2, 1, 1, 20 at the front, rolls 0 and 1 give
// 250, 2 and 3 give 500, 4 gives 1000, 5 gives 2000 and 6 to 25 give 14. An award of weight 0
// cannot be drawn.
int32_t VornicWheelDealingSystem::AwardForRoll(const std::vector<int32_t>& weights, int32_t roll) {
  int32_t cumulative = 0;
  // The shorter list ends the loop, so an empty weight list goes straight to the fallback.
  for (size_t i = 0; i < Awards.size() && i < weights.size(); ++i) {
    cumulative += weights[i];
    if (roll < cumulative) return Awards[i];
  }
  Engine::Log::Error("VornicWheel - Error finding wheel segment,");
  return kFallbackAward;
}

int32_t VornicWheelDealingSystem::pickSegmentAmount() {
  if (gaffedValue >= 0 && gaffedValue < kSegments && Common::Core::GaffChecker::CanGaff()) {
    // A forced segment is a position on the face, so it indexes AwardOrder and not Awards: segment
    // 4 is 250 here, while Awards[4] is 14.
    return AwardOrder[static_cast<size_t>(gaffedValue)];
  }
  // Summed at each draw because the total differs from row to row and with an override. A total of
  // 99 calls for rolls 0 to 98.
  const int32_t total = std::accumulate(currentWeights.begin(), currentWeights.end(), 0);
  // Without any weight the range would be empty; the draw finds nothing and falls back.
  const int32_t roll = total > 0 ? Engine::Random::Range(0, total) : 0;
  return AwardForRoll(currentWeights, roll);
}

// The reverse lookup is unambiguous because the eleven amounts on the face all differ: 2000 gives
// 7 and 14 gives 8. An amount that is not on the face gives -1.
int32_t VornicWheelDealingSystem::getSegmentFromAmount(int32_t award) {
  const auto found = std::ranges::find(AwardOrder, award);
  return found != AwardOrder.end() ? static_cast<int32_t>(found - AwardOrder.begin()) : -1;
}

void VornicWheelDealingSystem::SpinCompleted() {
  // The spinning hand is the one before evalCount: a count of 3 means hand 2.
  Hand* hand = GetHand(evalCount - 1);
  if (auto* view = dynamic_cast<VornicWheelHandInterfaceBehaviour*>(hand != nullptr ? hand->GetInterface() : nullptr)) {
    const auto* wheel = dynamic_cast<const VornicWheelWheel*>(Wheel.Get());
    // The wheel's own last winnings come first; currentSpinValue is used when Wheel is unset or of
    // another type.
    view->ShowWheelWin(wheel != nullptr ? wheel->LastWinnings : currentSpinValue);
  }
  // Comes last, so the hand already shows its win when the base class completes the spin.
  FendrixDealingSystem::SpinCompleted();
}

// ---- sounds and the dealt royal --------------------------------------------------------------------------------

void VornicWheelDealingSystem::PlayWinSound(int, HandResultType result) {
  // The hand index is left unnamed because the sound depends on the result alone.
  VornicWheelAudioManager::PlayWinSoundFromResult(result);
}

void VornicWheelDealingSystem::PlayDealWinSound(int hand, HandResultType result) { PlayWinSound(hand, result); }

void VornicWheelDealingSystem::RoyalFlushDealt(HandResultType result) {
  FendrixDealingSystem::RoyalFlushDealt(result);
  // Gives the one result to each hand that was bet. This game's view also calls CollectWinnings
  // from ShowFinalEvaluation when no spin is due, so a second call for the same hand would repeat
  // that too.
  for (int i = 0; i < GetHandsBet(); ++i) {
    Hand* hand = GetHand(i);
    if (HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr) view->ShowFinalEvaluation(result);
  }
}

}  // namespace Poker::VornicWheel
