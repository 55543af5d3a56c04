/*
 * Decides which hands win a wheel spin, counts the spins still to be made and keeps stored spins
 * in step with the play mode. A paytable sets the wheels' weights; a deal resets the wheels; final
 * results then arrive hand by hand, and after the last one the winning wheels are activated
 * together. SetWheelSpinning counts the spins down and announces the end. Hands, views and results
 * share one index, so their order must stay the same. Restoring a stored spin waits until the
 * scene's first bet has been placed.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "shell/frame/GameUIController.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using R = HandResultType;
using F = GameFamily;
using T = GameType;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Weights = SuperGlendorJackpotBonusManager::Weights;

// The weights of the win values 20000, 4000, 2000, 1000, 800, 600, 500, 400, 300, 250, 125, per game type and
// paytable family.
struct WeightRow {
  T type;
  // Only the first count entries are meant; the rest of the array is filled with the enum's zero
  // value.
  std::array<F, 4> families;
  // Bounds the search in WeightsFor, so that the filler entries cannot match a family the row does
  // not name.
  int count;
  Weights weights;
};
// The rows do not share a total: the first adds up to 3256 and the second to 3236, because the
// weight of 800 drops from 70 to 50. A weight therefore means something only against the sum of
// its own row.
constexpr WeightRow kWeightRows[] = {
    {T::Jacks, {F::F0SF2}, 1, {1, 5, 10, 20, 70, 300, 350, 400, 600, 800, 700}},
    {T::Jacks, {F::F0SF3}, 1, {1, 5, 10, 20, 50, 300, 350, 400, 600, 800, 700}},
    {T::Jacks, {F::F0SF4}, 1, {1, 5, 10, 20, 50, 250, 330, 400, 600, 800, 700}},
    {T::Jacks, {F::F0SF5}, 1, {1, 5, 10, 20, 30, 240, 300, 450, 600, 800, 700}},
    {T::BonusDeluxe, {F::F2SF2, F::F2SF3}, 2, {1, 5, 10, 20, 30, 240, 300, 350, 600, 800, 700}},
    {T::BonusDeluxe, {F::F2SF4}, 1, {1, 5, 10, 20, 30, 220, 300, 350, 600, 800, 700}},
    {T::Bonus, {F::F1SF1, F::F1SF2}, 2, {1, 5, 10, 20, 30, 200, 300, 400, 600, 800, 700}},
    {T::DoubleBonus, {F::F3SF2, F::F3SF3}, 2, {1, 5, 10, 20, 30, 200, 250, 350, 600, 800, 700}},
    {T::DoubleBonus, {F::F3SF4}, 1, {1, 5, 10, 20, 30, 250, 300, 350, 600, 800, 700}},
    {T::DoubleDoubleBonus, {F::F4SF2}, 1, {1, 5, 10, 20, 30, 200, 300, 400, 600, 800, 1000}},
    {T::DoubleDoubleBonus, {F::F4SF3, F::F4SF4}, 2, {1, 5, 10, 15, 25, 200, 300, 400, 600, 800, 800}},
    {T::TripleDoubleBonus, {F::F7SF1, F::F7SF2}, 2, {1, 5, 10, 25, 100, 250, 300, 400, 600, 800, 700}},
    {T::TripleDoubleBonus, {F::F7SF3}, 1, {1, 5, 10, 25, 80, 250, 300, 400, 600, 800, 700}},
    {T::TripleDoubleBonus, {F::F7SF4}, 1, {1, 5, 10, 30, 225, 300, 350, 400, 600, 800, 700}},
    {T::Deuces, {F::F9SF3, F::F9SF5, F::F9SF6, F::F9SF7}, 4, {1, 5, 10, 20, 30, 200, 300, 350, 600, 800, 700}},
    {T::DeucesWildBonus, {F::F10SF2, F::F10SF3, F::F10SF4}, 3, {1, 5, 10, 20, 30, 200, 300, 350, 600, 800, 700}},
};

// Categories that win a spin in whatever game type they occur. The plain FourOfAKind is left out
// because it depends on the type; IsFourOfAKind handles it.
constexpr R kWheelFours[] = {R::FourTwoPlusAce, R::FourW, R::RoyalFlush_Wild, R::FourOfAKind_AceKicker,
                             R::FourOfAKind_234Kicker, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK};
}  // namespace

SuperGlendorJackpotBonusManager* SuperGlendorJackpotBonusManager::GetInstance() {
  return Engine::InstanceSlot<SuperGlendorJackpotBonusManager>::Get();
}

// Both the type and the family must match: Bonus with F1SF2 finds the row that lists F1SF1 and
// F1SF2. A pair not in the table gives all zeros, which SetWheelVals reports as wheels without
// spins.
Weights SuperGlendorJackpotBonusManager::WeightsFor(GameType type, GameFamily family) {
  for (const WeightRow& row : kWeightRows) {
    if (row.type != type) continue;
    const auto end = row.families.begin() + row.count;
    if (std::find(row.families.begin(), end, family) != end) return row.weights;
  }
  return {};
}

void SuperGlendorJackpotBonusManager::Awake() {
  Engine::InstanceSlot<SuperGlendorJackpotBonusManager>::Set(this);
  // Turns saving on from the start. No spin is restored yet, since that waits for restoreReady_.
  TrackingModeStarted(true);
}

void SuperGlendorJackpotBonusManager::OnDestroy() { Engine::InstanceSlot<SuperGlendorJackpotBonusManager>::Release(this); }

void SuperGlendorJackpotBonusManager::Start() {
  // The routine is started once even if Start runs again, while the list of views below is rebuilt
  // each time.
  if (!started_) StartRoutine(RestoreOnceBetsAreSet());
  started_ = true;
  handInterfaces.clear();
  DealingSystem* dealer = DealingSystem::GetInstance();
  for (int i = 0; dealer != nullptr && i < dealer->HandCount(); ++i) {
    Hand* hand = dealer->GetHand(i);
    // A hand without a jackpot view still gets an empty entry; skipping it would shift the later
    // views away from their hands' results.
    handInterfaces.emplace_back(hand != nullptr ? dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(hand->GetInterface()) : nullptr);
  }
}

// Connects and disconnects through the same list, so a message added here is also removed. The
// play mode event is the exception: it is removed by the handle kept when it was added.
void SuperGlendorJackpotBonusManager::Listen(bool add) {
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvaluationsBegin(b); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const R& r) { onFinalEvaluationReceived(r); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& b) { OnBonusBetChanges(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { OnRollupFinished(f); }});
  if (add) {
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](Frame::PlayMode mode) {
      // Any mode other than Training counts as tracking.
      mode == Frame::PlayMode::Training ? TrainingModeStarted(true) : TrackingModeStarted(true);
    });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

template <class Visit>
void SuperGlendorJackpotBonusManager::ForEachView(Visit visit) {
  // Empty entries are passed over, so a visitor can use the view without a test; a view's wheel
  // may still be missing and needs its own.
  for (const auto& ref : handInterfaces) {
    if (SuperGlendorJackpotSplitHandInterface* view = ref.Get()) visit(*view);
  }
}

// ---- play modes ------------------------------------------------------------------------------------------------

void SuperGlendorJackpotBonusManager::TrackingModeStarted(bool) {
  // Must come before the restore, which does nothing while saving is off.
  doSaveWheels = true;
  RestoreStoredSpins();
  ForEachView([](SuperGlendorJackpotSplitHandInterface& view) {
    // A jackpot forced earlier does not carry over into tracked play.
    if (SuperGlendorJackpotWheel* wheel = view.wheel.Get()) wheel->forceJackpot = false;
  });
}

void SuperGlendorJackpotBonusManager::RestoreStoredSpins() {
  // Restores nothing before the first bet is in place, in training, or during a round, where a
  // stored wheel would mix with the hands being played.
  if (!restoreReady_ || !doSaveWheels || GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) return;
  ForEachView([](SuperGlendorJackpotSplitHandInterface& view) {
    if (SuperGlendorJackpotWheel* wheel = view.wheel.Get()) wheel->GetLastWheelWinIfExists();
  });
}

Engine::Routine SuperGlendorJackpotBonusManager::RestoreOnceBetsAreSet() {
  // The scene's first bet (hand 0 on one coin) is placed once a paytable is set; a restored spin's full bet
  // comes after it, or the first bet would undo it.
  while (BettingSystem::GetInstance() == nullptr || !BettingSystem::GetInstance()->bInitialized ||
         GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) {
    co_await Engine::NextFrame();
  }
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  // From here on a paytable change or a return to tracking can restore spins directly.
  restoreReady_ = true;
  RestoreStoredSpins();
}

void SuperGlendorJackpotBonusManager::TrainingModeStarted(bool) {
  // Training neither stores spins nor keeps the stored ones on show; OnDeal also leaves the store
  // alone while this is off.
  doSaveWheels = false;
  ForEachView([](SuperGlendorJackpotSplitHandInterface& view) { view.DeleteLastWheelIfApplicable(); });
}

// ---- the round -------------------------------------------------------------------------------------------------

void SuperGlendorJackpotBonusManager::OnDeal(float) {
  // Reset so that OnRollupFinished hides the wheels only after a round that won a spin.
  wheelWonOnThisRound = false;
  ForEachView([this](SuperGlendorJackpotSplitHandInterface& view) {
    view.HideWinningSegmentBackground();
    if (SuperGlendorJackpotWheel* wheel = view.wheel.Get()) {
      // A new round clears what the last one stored: only the latest spin is shown again after a restart.
      if (doSaveWheels) wheel->DeleteLastWheelWinIfExists();
      if (wheel->IsWheelRevealed()) wheel->HideWheelInstantly();
      wheel->ResetWheelRotation();
    }
  });
}

void SuperGlendorJackpotBonusManager::onEvaluationsBegin(bool) {
  evaluationHand = 0;
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Without a dealing system the list is empty, and each final result is then dropped with a
  // warning.
  results.assign(static_cast<size_t>(dealer != nullptr ? dealer->HandCount() : 0), R{});
}

// The message carries no hand number, so arrival order supplies it: the first result after
// onEvaluationsBegin belongs to hand 0, the next to hand 1. One result must come for every hand,
// including those that win nothing.
void SuperGlendorJackpotBonusManager::onFinalEvaluationReceived(HandResultType result) {
  const int hand = evaluationHand;
  if (hand < 0 || hand >= static_cast<int>(results.size())) {
    Engine::Log::Warning("SuperGlendorJackpotBonusManager: a final result beyond the hands is dropped");
    return;
  }
  // Stored and counted before the bet is tested, so the hand index stays right when there is no
  // bonus bet.
  results[static_cast<size_t>(evaluationHand++)] = result;
  if (!IsBonusBet()) return;
  if (IsFourOfAKind(result)) {
    const SuperGlendorJackpotSplitHandInterface* view =
        hand < static_cast<int>(handInterfaces.size()) ? handInterfaces[static_cast<size_t>(hand)].Get() : nullptr;
    const SuperGlendorJackpotWheel* wheel = view != nullptr ? view->wheel.Get() : nullptr;
    // A spin counted for a wheel that cannot turn would never be counted down, and spinsRemaining
    // would not reach the 1 that AllSpinsComplete waits for.
    if (wheel == nullptr || wheel->weightedWinList.empty()) {
      Engine::Log::Warning("SuperGlendorJackpotBonusManager: hand ", hand, "'s wheel has no weights: no spin");
    } else {
      wheelWonOnThisRound = true;
      ++spinsRemaining;
    }
  }
  // With three hands the third result brings evaluationHand to 3 and starts the delay. The wheels
  // wait for the last hand so that they appear together.
  if (evaluationHand == static_cast<int>(handInterfaces.size())) {
    Invoke([this] { ActivateWheelsWhereValid(); }, kActivateDelaySeconds);
  }
}

bool SuperGlendorJackpotBonusManager::IsBonusBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Hand 0 answers for the table, as the bonus coin is bet on all hands at once.
  return bets != nullptr && bets->IsBonusBetActive(0);
}

bool SuperGlendorJackpotBonusManager::IsDeucesGame() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

bool SuperGlendorJackpotBonusManager::IsFourOfAKind(HandResultType result) {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // Without an active paytable the result is judged as in Jacks, where a plain four of a kind
  // counts.
  return IsFourOfAKind(result, paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::Jacks);
}

bool SuperGlendorJackpotBonusManager::IsFourOfAKind(HandResultType result, GameType type) {
  if (std::find(std::begin(kWheelFours), std::end(kWheelFours), result) != std::end(kWheelFours)) return true;
  // A plain FourOfAKind wins in Jacks but not in Deuces; there FourW and FourTwoPlusAce win
  // through the list above.
  return result == R::FourOfAKind && type != GameType::Deuces && type != GameType::DeucesWildBonus;
}

// Tests the bet itself, because results are kept for rounds without the bonus coin too. A hand
// outside the results gives false.
bool SuperGlendorJackpotBonusManager::IsDrawBonus(int hand) const {
  if (hand < 0 || hand >= static_cast<int>(results.size())) return false;
  return IsBonusBet() && IsFourOfAKind(results[static_cast<size_t>(hand)]);
}

void SuperGlendorJackpotBonusManager::ActivateWheelsWhereValid() {
  bool any = false;
  for (size_t i = 0; i < handInterfaces.size() && i < results.size(); ++i) {
    SuperGlendorJackpotSplitHandInterface* view = handInterfaces[i].Get();
    const SuperGlendorJackpotWheel* wheel = view != nullptr ? view->wheel.Get() : nullptr;
    // The same conditions that counted the spin, so the wheels shown agree with spinsRemaining.
    // The bonus bet is not tested again: the delayed call is made only after that test has passed.
    if (view == nullptr || wheel == nullptr || wheel->weightedWinList.empty() || !IsFourOfAKind(results[i])) continue;
    view->ActivateWheel();
    any = true;
  }
  if (!any) return;
  // Played once however many wheels were activated; the sounds for later spins follow from
  // PlayValueFlies.
  if (SuperGlendorJackpotAudioManager* audio = SuperGlendorJackpotAudioManager::Get()) audio->PlayWheelPending();
}

void SuperGlendorJackpotBonusManager::SetWheelVals(GameType type, GameFamily family) {
  const Weights weights = WeightsFor(type, family);
  if (std::all_of(weights.begin(), weights.end(), [](int32_t w) { return w == 0; })) {
    Engine::Log::Warning("SuperGlendorJackpotBonusManager: no wheel weights for ", ToString(family), ": the wheels have no spins");
  }
  // The weights are handed over even when they are all zero, so a wheel does not keep those of the
  // previous paytable.
  ForEachView([&weights](SuperGlendorJackpotSplitHandInterface& view) {
    if (SuperGlendorJackpotWheel* wheel = view.wheel.Get()) wheel->SetWheelVals(weights);
  });
}

void SuperGlendorJackpotBonusManager::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (handInterfaces.empty()) {  // the first paytable may come before the first frame
    DealingSystem* dealer = DealingSystem::GetInstance();
    for (int i = 0; dealer != nullptr && i < dealer->HandCount(); ++i) {
      Hand* hand = dealer->GetHand(i);
      handInterfaces.emplace_back(hand != nullptr ? dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(hand->GetInterface()) : nullptr);
    }
  }
  SetWheelVals(paytable->GetGameType(Paytable::PaytableType::Standard), paytable->family);
  if (restoreReady_) RestoreStoredSpins();  // another paytable: its own stored spins
}

void SuperGlendorJackpotBonusManager::OnBonusBetChanges(bool on) {
  // Adding the bonus coin changes nothing here; removing it clears the highlighted segment of an
  // earlier win.
  if (on) return;
  ForEachView([](SuperGlendorJackpotSplitHandInterface& view) { view.HideWinningSegmentBackground(); });
}

void SuperGlendorJackpotBonusManager::OnRollupFinished(float) {
  if (wheelWonOnThisRound) HideWheels();
}

void SuperGlendorJackpotBonusManager::HideWheels() {
  ForEachView([](SuperGlendorJackpotSplitHandInterface& view) { view.DeactivateWheel(); });
}

// To be called with true when a wheel starts and with false when it stops. A spin is counted down
// at the stop: with two spins left the first stop leaves 1, and the second leaves 0 and calls
// AllSpinsComplete.
void SuperGlendorJackpotBonusManager::SetWheelSpinning(bool spinning) {
  isWheelCurrentlySpinning = spinning;
  if (spinning) {
    // Locks the buttons of every hand, so a second wheel cannot be started from them while one is
    // turning.
    SetJackpotButtonsInteractableState(false);
    return;
  }
  // Read before the count goes down. A stop when the count is already 0 stays at 0 and announces
  // nothing.
  const bool last = spinsRemaining == 1;
  spinsRemaining = std::max(spinsRemaining - 1, 0);
  if (last) AllSpinsComplete();
  if (!isWheelCurrentlySpinning) SetJackpotButtonsInteractableState(true);
}

void SuperGlendorJackpotBonusManager::AllSpinsComplete() {
  Common::Core::MessengerMessage<M::TotalWinnings>::Broadcast(0.0f);
}

void SuperGlendorJackpotBonusManager::SetJackpotButtonsInteractableState(bool interactable) {
  ForEachView([interactable](SuperGlendorJackpotSplitHandInterface& view) { view.SetJackpotButtonInteractable(interactable); });
}

}  // namespace Poker::SuperGlendorJackpots
