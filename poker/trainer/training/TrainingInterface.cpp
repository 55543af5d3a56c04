/*
 * Runs the training window: it decides whether the stoplight can be used and judges the player's
 * holds against the best ones. Bet and preview events lead to UpdateAvailability, which shows the
 * matching panels and records the enabled flag; round states clear the display. A hold press
 * enters through VerifyHandWithStoplight, and ProcessHand sets the cards, statistics and lamp and
 * answers whether play may go on. The static functions reach the window through its instance slot
 * and cope with there being none.
 */
#include "poker/trainer/training/TrainingInterface.h"

#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/FullBet.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/trainer/engine/PokerStoplight.h"
#include "poker/trainer/light/StoplightUse.h"
#include "poker/trainer/training/TrainingBestHoldController.h"
#include "poker/trainer/training/TrainingStatsController.h"

namespace Common::Mother::Universal::Game::Training {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = Poker::GameStateManagerBehaviour;
using Common::Stoplight::HoldFlags;

struct State {
  bool stoplightEnabled = false;
};
State& state() {
  static State s;
  // A static initialiser runs once, so the reset is registered on first use and not again with
  // each call.
  static const bool registered = Engine::Statics::Register([] { s = {}; });
  (void)registered;
  return s;
}

void SetShown(const Engine::Component* component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

TrainingInterface* TrainingInterface::_instance() { return Engine::InstanceSlot<TrainingInterface>::Get(); }

bool TrainingInterface::StoplightEnabled() { return state().stoplightEnabled; }
void TrainingInterface::SetStoplightEnabled(bool enabled) { state().stoplightEnabled = enabled; }

bool TrainingInterface::UseStoplight() { return Common::Stoplight::UsesStoplight(); }

bool TrainingInterface::IsStoplightAvailable(const Poker::Paytable* paytable) {
  return Common::Stoplight::PaytableHasStoplight(paytable);
}

bool TrainingInterface::IsStoplightAvailableForActivePaytable() {
  return IsStoplightAvailable(Manager::GetActivePaytable());
}

bool TrainingInterface::StoplightAvailable() {
  // The checks run left to right, so without a window the paytable is never asked for.
  return _instance() != nullptr && UseStoplight() && IsStoplightAvailableForActivePaytable();
}

bool TrainingInterface::VerifyHandWithStoplight(const Poker::HandSlots& cards) {
  TrainingInterface* window = _instance();
  // With no window open there is nothing to teach, so the press goes through.
  if (window == nullptr) return true;
  std::vector<Poker::Card> dealt;
  for (const auto& card : cards) {
    if (!card) return true;  // a hand not fully dealt has nothing to judge
    dealt.push_back(*card);
  }
  return window->ProcessHand(dealt);
}

void TrainingInterface::OnWindowEnabled() {
  if (TrainingInterface* window = _instance()) window->OnOpen();
}

// ---- lifecycle

void TrainingInterface::OnEnable() {
  Engine::InstanceSlot<TrainingInterface>::Set(this);
  // The handles are kept because OnDisable needs them to remove these same listeners.
  stateHandle_ = Manager::onStateChanged.Add([this](Poker::GameStateType s) { OnStateChanged(s); });
  betMaxHandle_ = Poker::BettingSystem::onBetMax.Add([this](bool betMax) { OnBetMax(betMax); });
  Listen(true);
}

// One list serves both directions, true from OnEnable and false from OnDisable, so a message added
// here is also covered on the way out.
void TrainingInterface::Listen(bool add) {
  Poker::Wire<M::EnableStopLight>(add, {this, [this](const bool& b) { useBonusFamily = b; }});
  // The amount is ignored; the message only prompts a fresh look at the bet and the paytable.
  Poker::Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { OnOpen(); }});
}

void TrainingInterface::OnDisable() {
  Engine::InstanceSlot<TrainingInterface>::Release(this);
  // The callbacks hold a bare pointer to this window, so one left behind could run after the
  // window is gone.
  Manager::onStateChanged.Remove(stateHandle_);
  Poker::BettingSystem::onBetMax.Remove(betMaxHandle_);
  Listen(false);
}

// ---- availability

void TrainingInterface::OnOpen() {
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  // Without a betting system the bet counts as not full.
  UpdateAvailability(StoplightAvailable(), bets != nullptr && Poker::HoldsFullBet(*bets));
}

// Uses the flag the event carries instead of asking the betting system, as OnOpen does.
void TrainingInterface::OnBetMax(bool betMax) { UpdateAvailability(StoplightAvailable(), betMax); }

void TrainingInterface::UpdateAvailability(bool available, bool betMax) {
  // One of three displays results: the panels when available at full bet, the bet nag when
  // available at a lower bet, and the unavailable nag otherwise, whatever the bet.
  const bool on = available && betMax;
  SetShown(stats.Get(), on);
  SetShown(trafficLight.Get(), on);
  SetShown(bestHold.Get(), on);
  SetShown(betMaxNag, available && !betMax);
  SetShown(stoplightUnavailableNag, !available);
  SetStoplightEnabled(on);
}

void TrainingInterface::OnStateChanged(Poker::GameStateType s) {
  if (s == Poker::GameStateType::Dealing) {
    if (auto* light = trafficLight.Get()) light->Reset();
    if (auto* view = bestHold.Get()) view->ResetHand();
  } else if (s == Poker::GameStateType::WaitingForDeal) {
    if (auto* counts = stats.Get()) counts->OnIdleBegin();
  }
}

void TrainingInterface::SetTrafficLight(Color color) {
  if (auto* light = trafficLight.Get()) light->SetColor(color);
}

// ---- judging

std::array<bool, 5> TrainingInterface::GetActualHoldPattern(std::span<const Poker::Card> cards) {
  // Starts all false, so cards missing from a short hand count as not held; cards after the fifth
  // are ignored.
  std::array<bool, 5> held{};
  for (size_t i = 0; i < held.size() && i < cards.size(); ++i) held[i] = cards[i].IsHeld();
  return held;
}

bool TrainingInterface::ProcessHand(std::span<const Poker::Card> cards) {
  const std::vector<int> codes = Common::Stoplight::PokerStoplight::GetCardInts(cards);
  const Poker::Paytable* paytable = Manager::GetActivePaytable();
  // Stands in when there is no active paytable, so the judging below always has a family.
  Poker::GameFamily family = Poker::GameFamily::F0SF1;
  if (paytable != nullptr) {
    // The bonus family needs both switches: the one last set by the EnableStopLight message and
    // the paytable's own.
    family = useBonusFamily && paytable->useBonusFamily ? paytable->bonusFamily : paytable->family;
  }
  Engine::Log::Info("Using ", Poker::ToString(family), " for Stoplight");
  std::vector<HoldFlags> green;
  std::vector<HoldFlags> yellow;
  Common::Stoplight::PokerStoplight::GetHoldPatterns(codes, family, green, yellow);
  const HoldFlags actual = GetActualHoldPattern(cards);
  TrainingBestHoldController* view = bestHold.Get();
  if (view != nullptr) {
    view->SetHand(cards);
    // Clears the last hand's marks first, so that with no green pattern no old hold stays on show.
    view->SetHoldPattern(HoldFlags{});
  }
  TrainingStatsController* counts = stats.Get();
  // Without statistics every press is a later one: the window cannot tell a first press, so it never holds back.
  const bool first = counts != nullptr && counts->FirstAttempt;
  // The first-attempt flag was read before this call, so nothing OnDeal does to it can change how
  // this press is judged.
  if (counts != nullptr) counts->OnDeal();

  if (!green.empty()) {
    // Several holds can be equally good; the first is shown even when the player chose another,
    // and the loop accepts any of them.
    if (view != nullptr) view->SetHoldPattern(green.front());
    for (const HoldFlags& pattern : green) {
      if (pattern != actual) continue;
      // first is true only when counts is not null, so this needs no check of its own.
      if (first) counts->OnCorrectHold();
      SetTrafficLight(Color::Green);
      return true;
    }
  }
  bool second = false;
  // Reached only when no green pattern matched, so yellow can never replace a green result.
  for (const HoldFlags& pattern : yellow) second = second || pattern == actual;
  SetTrafficLight(second ? Color::Yellow : Color::Red);
  // Any hold that is not green, yellow included, is refused on a first attempt and let through on
  // a later one. Only the lamp tells yellow from red.
  return !first;
}

}  // namespace Common::Mother::Universal::Game::Training
