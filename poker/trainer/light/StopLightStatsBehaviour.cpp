/*
 * Grades each judged hold against a strategy table and keeps the running totals of hands played
 * and hands correct. A scenario message leads to the grades for its five cards, then to an answer
 * through the scenario's own callbacks, and on a first attempt to new totals that are broadcast
 * and stored. The totals and the first-attempt flag are static, so they outlive a single
 * component, while the storage keys belong to the instance. Start must complete the keys before it
 * loads the totals, since the same keys are used for later writes.
 */
#include "poker/trainer/light/StopLightStatsBehaviour.h"

#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"
#include "poker/trainer/engine/PokerStoplight.h"
#include "poker/trainer/engine/StoplightBinding.h"

namespace Common::Stoplight {

namespace {
using M = Common::Core::MessengerMessageType;
using Common::Core::MessengerMessage;

// Gives the engine a function that puts the static values back to those they are defined with
// below.
const bool kRegistered = Engine::Statics::Register([] {
  StopLightStatsBehaviour::HandsPlayed = 0;
  StopLightStatsBehaviour::HandsCorrect = 0;
  StopLightStatsBehaviour::bFirstAttempt = true;
});

// The keys of the scene's statistics, or the bare default names without one.
std::string PlayedKey() {
  const StopLightStatsBehaviour* stats = StopLightStatsBehaviour::Instance();
  return stats != nullptr ? stats->uniqueHandsPlayedVariableName : "HandsPlayed";
}
std::string CorrectKey() {
  const StopLightStatsBehaviour* stats = StopLightStatsBehaviour::Instance();
  return stats != nullptr ? stats->uniqueHandsCorrectVariableName : "HandsCorrect";
}
}  // namespace

int StopLightStatsBehaviour::HandsPlayed = 0;
int StopLightStatsBehaviour::HandsCorrect = 0;
bool StopLightStatsBehaviour::bFirstAttempt = true;

StopLightStatsBehaviour* StopLightStatsBehaviour::Instance() {
  (void)kRegistered;
  return Engine::InstanceSlot<StopLightStatsBehaviour>::Get();
}

void StopLightStatsBehaviour::Awake() { Engine::InstanceSlot<StopLightStatsBehaviour>::Set(this); }
void StopLightStatsBehaviour::OnDestroy() { Engine::InstanceSlot<StopLightStatsBehaviour>::Release(this); }

// Adding and removing go through this one list, so a message wired on enable is also unwired on
// disable.
void StopLightStatsBehaviour::Listen(bool add) {
  Poker::Wire<M::VerifyStopLightScenario>(add, {this, [this](const StopLightScenario& s) { VerifyScenario(s); }});
  Poker::Wire<M::ResetStopLightAttempts>(add, {this, [](const float&) { bFirstAttempt = true; }});
  Poker::Wire<M::RequestStopLightStats>(add, {this, [this](const float& f) { StatsRequested(f); }});
  Poker::Wire<M::OnPaytableSet>(add, {this, [this](Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

void StopLightStatsBehaviour::Start() {
  const std::string game = Poker::RoundServices::Get().GetGameTypeName();
  if (!game.empty()) {
    // The game name goes in front of the member itself, so this must happen once per component; a
    // second pass would give a key with the name twice and the totals would start from 0 under it.
    uniqueHandsPlayedVariableName = game + uniqueHandsPlayedVariableName;
    uniqueHandsCorrectVariableName = game + uniqueHandsCorrectVariableName;
  }
  LoadCounts();
  // The first broadcast waits a frame, which gives displays that start in this same frame time to
  // begin listening.
  StartRoutine(RequestNextFrame());
}

Engine::Routine StopLightStatsBehaviour::RequestNextFrame() {
  co_await Engine::NextFrame();
  StatsRequested(0);
}

void StopLightStatsBehaviour::LoadCounts() {
  HandsPlayed = Engine::Prefs::GetInt(uniqueHandsPlayedVariableName, 0);
  HandsCorrect = Engine::Prefs::GetInt(uniqueHandsCorrectVariableName, 0);
}

void StopLightStatsBehaviour::OnPaytableSet(Poker::Paytable* paytable) {
  if (paytable != nullptr) {
    // Both families start out equal, so a bonus scenario on a paytable without a bonus family is
    // graded by the standard one. A null paytable leaves the earlier families in place, yet the
    // totals are still reloaded and sent.
    standardFamily = bonusFamily = paytable->family;
    if (paytable->useBonusFamily) bonusFamily = paytable->bonusFamily;
  }
  LoadCounts();
  StatsRequested(0);
}

// ---- the counts

int StopLightStatsBehaviour::Percentage() {
  if (HandsPlayed < 1) return 0;
  // The cast cuts off the fraction: 2 correct of 3 played gives 66. The check above keeps the
  // division away from zero.
  return static_cast<int>(static_cast<float>(HandsCorrect) / static_cast<float>(HandsPlayed) * 100.0f);
}

void StopLightStatsBehaviour::SendPercentage() {
  MessengerMessage<M::DisplayStopLightCorrectPercentage>::Broadcast(Percentage());
}

void StopLightStatsBehaviour::StatsRequested(float) {
  MessengerMessage<M::DisplayStopLightHandsPlayed>::Broadcast(HandsPlayed);
  MessengerMessage<M::DisplayStopLightHandsCorrect>::Broadcast(HandsCorrect);
  SendPercentage();
}

void StopLightStatsBehaviour::CountPlayed() {
  ++HandsPlayed;
  MessengerMessage<M::DisplayStopLightHandsPlayed>::Broadcast(HandsPlayed);
  SendPercentage();
  Engine::Prefs::SetInt(uniqueHandsPlayedVariableName, HandsPlayed);
  Engine::Prefs::Save();
}

void StopLightStatsBehaviour::CountCorrect() {
  ++HandsCorrect;
  MessengerMessage<M::DisplayStopLightHandsCorrect>::Broadcast(HandsCorrect);
  SendPercentage();
  Engine::Prefs::SetInt(uniqueHandsCorrectVariableName, HandsCorrect);
  Engine::Prefs::Save();
}

// Static, so it finds the keys through the current instance. The first-attempt flag is left alone:
// a hand already judged does not count again after a reset.
void StopLightStatsBehaviour::Reset() {
  HandsPlayed = HandsCorrect = 0;
  MessengerMessage<M::DisplayStopLightHandsPlayed>::Broadcast(0);
  MessengerMessage<M::DisplayStopLightHandsCorrect>::Broadcast(0);
  MessengerMessage<M::DisplayStopLightCorrectPercentage>::Broadcast(0);
  Engine::Prefs::SetInt(PlayedKey(), 0);
  Engine::Prefs::SetInt(CorrectKey(), 0);
  Engine::Prefs::Save();
}

// ---- grading

void StopLightStatsBehaviour::VerifyScenario(const StopLightScenario& scenario) {
  const Poker::GameFamily family = scenario.GetUseBonus() ? bonusFamily : standardFamily;
  const std::array<int, 5>& c = scenario.GetCards();
  const std::span<const int> grades = StoplightBinding::CheckHand(family, c[0], c[1], c[2], c[3], c[4]);
  std::vector<int> green;
  std::vector<int> yellow;
  PokerStoplight::OrganiseHolds(grades, green, yellow);
  const HoldFlags& held = scenario.GetCardsHeld();

  // Keeps the last green pattern tried. If green is {4, 9} and neither matches the held cards, the
  // pattern of 9 is what the yellow and final answers show; with no green index it stays all
  // false.
  HoldFlags best{};
  for (int index : green) {
    best = PokerStoplight::CalculateHold(index);
    if (best != held) continue;
    scenario.Return(1);
    scenario.SetHolds(best);
    scenario.ShowHolds(best);
    if (bFirstAttempt) {
      // Played goes up before correct, so the correct total does not run ahead. From 1 of 1, the
      // display is sent 50 per cent and then 100.
      CountPlayed();
      CountCorrect();
      bFirstAttempt = false;
    }
    return;
  }
  for (int index : yellow) {
    // The match goes into a temporary, because best must still carry the green pattern for the
    // player to see.
    if (PokerStoplight::CalculateHold(index) != held) continue;
    scenario.Return(2);
    scenario.SetHolds(best);
    scenario.ShowHolds(best);
    if (bFirstAttempt) {
      CountPlayed();
      bFirstAttempt = false;
    }
    return;
  }
  scenario.Return(3);
  scenario.SetHolds(best);
  scenario.ShowHolds(best);
  if (bFirstAttempt) {
    CountPlayed();
    bFirstAttempt = false;
  }
  SendPercentage();
}

}  // namespace Common::Stoplight
