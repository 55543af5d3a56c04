/*
 * Runs the poker round as a chain of state objects and keeps the credits, bet, speed and paytable
 * that go with it. A request finishes the current state, parks the new one as pending behind a
 * CustomGameState intercept, and FinishCustomState then makes it current and begins it. The
 * figures live in one class-wide record that outlasts the manager component. Credits are two
 * balances, tracked and offline, of which one is active; a change is settled first, stored if
 * tracked, and then broadcast. Awake gives the evaluator its readers, and Start enters the first
 * state.
 */
#include "poker/core/round/GameStateManagerBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "backend/APIInterface.h"
#include "backend/UserAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/CollectWinningsGameState.h"
#include "poker/core/round/CustomGameState.h"
#include "poker/core/round/DealingGameState.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/DrawingGameState.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/PauseGameState.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WaitingForDealGameState.h"
#include "poker/core/round/WaitingForDrawGameState.h"

// Index: the class-wide state; the machine; credits; bets and hands; speed and timing; pause, sound and paytable;
// pays; lifecycle.

namespace Poker {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using Common::Core::API::APIInterface;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

Engine::Event<GameStateType> GameStateManagerBehaviour::onStateChanged;
Engine::Event<Paytable*> GameStateManagerBehaviour::OnPaytableWillChange;
Engine::Event<Paytable*> GameStateManagerBehaviour::OnPaytableChange;

// ---------------------------------------------------------------- the class-wide state

namespace {

// Shared by successive managers. A new scene resets the states, the prior type, the pause flag and
// the tracked balance; bets, speed, volume and paytable carry over until something sets them
// again.
struct ClassWide {
  std::shared_ptr<GameState> CurrentState;
  std::shared_ptr<GameState> PendingState;
  // The type last requested through SetState(type), which need not be the type of the current
  // object. Entering a state by object does not write it.
  GameStateType PriorState = GameStateType::None;

  int trackedCash = 0;
  int offlineCash = GameStateManagerBehaviour::kOfflineCredits;
  bool usingOfflineCredits = false;
  int TotalBet = 0;
  int HandsBet = 0;
  int MaximumHandsAvailable = 0;
  int GameSpeed = 1;
  float GameSpeedInSeconds = 0.5f;
  // GetTimePerCard uses GameSpeedInSeconds only while this is set; otherwise the time comes from
  // the manager's three settings.
  bool bUseTurboTime = false;
  bool bTurboEnabled = false;
  int AudioVolume = 0;
  bool isPaused = false;
  Engine::Ref<Paytable> activePaytable;
  int GameSpecificWinnings = 0;
};

ClassWide classWide;

const bool registered = Engine::Statics::Register([] {
  // Members first, then the events: a state released here may still remove its bus listeners.
  classWide = ClassWide{};
  GameStateManagerBehaviour::onStateChanged.Clear();
  GameStateManagerBehaviour::OnPaytableWillChange.Clear();
  GameStateManagerBehaviour::OnPaytableChange.Clear();
});

GameStateType TypeOf(const std::shared_ptr<GameState>& state) {
  return state ? state->GetState() : GameStateType::None;
}

// The meter's limit keeps a balance from growing past kCreditLimit. A tracked balance the server put above it
// (SetTrackedCash takes the server's count unclipped) is not cut down to the limit by a win: it only falls by
// what it pays, and the server's next figure brings the win.
int ClipToCreditLimit(int64_t credits, int current) {
  // A balance 500 above the limit stays 500 above it after a win of 100, while one at or below the
  // limit stops at the limit. Callers add in 64 bits, so the sum cannot wrap before it is clipped.
  const int64_t most = std::max<int64_t>(GameStateManagerBehaviour::kCreditLimit, current);
  return CreditMath::Saturate(std::min<int64_t>(credits, most));
}

// Returns a reference, so callers write the chosen balance through it. The mode is read on each
// call, so a switch takes effect with the next one.
int& ActiveBalance() { return classWide.usingOfflineCredits ? classWide.offlineCash : classWide.trackedCash; }

void BroadcastCash(int credits) { MessengerMessage<M::SetCash>::Broadcast(credits); }

// A tracked balance is kept on the device after every change; the offline one never is.
void StoreIfTracked() {
  if (!classWide.usingOfflineCredits) GameStateManagerBehaviour::SetGameSpecificCredits(classWide.trackedCash);
}

// Without this a run of losing rounds could leave the offline balance below the total bet with Deal refused.
void TopUpOfflineCreditsIfLow() {
  if (!classWide.usingOfflineCredits) return;
  // Both tests must pass to leave the balance alone. A balance exactly at the threshold is topped
  // up; one above the threshold and equal to the total bet is not.
  if (classWide.offlineCash > GameStateManagerBehaviour::kOfflineTopUpThreshold && classWide.offlineCash >= classWide.TotalBet) {
    return;
  }
  Engine::Log::Info("Resetting offline credits");
  // One fixed amount is added to what is left, so the remainder is kept rather than replaced.
  classWide.offlineCash = ClipToCreditLimit(int64_t{classWide.offlineCash} + GameStateManagerBehaviour::kOfflineCredits,
                                            classWide.offlineCash);
  RoundServices::Get().ShowLowCreditsAlert();
}

bool UserIsRegisteredAndConnected() {
  // An anonymous user counts as offline for credits even with a connection.
  return !APIInterface::GetUser().IsAnon() && APIInterface::IsConnected();
}

}  // namespace

// ---------------------------------------------------------------- the machine

void GameStateManagerBehaviour::SetState(GameStateType type) {
  // Without a manager the request is dropped whole. PriorState is not written, so the same request
  // can be made again once a manager exists.
  GameStateManagerBehaviour* manager = GetInstance();
  if (manager == nullptr) {
    Engine::Log::Warning("GameStateManagerBehaviour: no manager in the scene for the request ", NameOf(type));
    return;
  }
  manager->InternalSetState(type);
}

void GameStateManagerBehaviour::SetState(std::shared_ptr<GameState> state) {
  GameStateManagerBehaviour* manager = GetInstance();
  if (manager == nullptr) {
    Engine::Log::Warning("GameStateManagerBehaviour: no manager in the scene to enter ", NameOf(TypeOf(state)));
    return;
  }
  manager->InternalSetState(std::move(state));
}

GameStateType GameStateManagerBehaviour::GetState() { return TypeOf(classWide.CurrentState); }

GameStateType GameStateManagerBehaviour::GetPendingStateType() { return TypeOf(classWide.PendingState); }

GameStateType GameStateManagerBehaviour::GetPriorStateType() { return classWide.PriorState; }

GameState* GameStateManagerBehaviour::GetCurrentState() { return classWide.CurrentState.get(); }

GameStateManagerBehaviour* GameStateManagerBehaviour::GetInstance() {
  return Engine::InstanceSlot<GameStateManagerBehaviour>::Get();
}

// None and Custom give null. The intercept is built in InternalSetState alone, so it cannot be
// requested by type.
std::shared_ptr<GameState> GameStateManagerBehaviour::MakeState(GameStateType type) {
  switch (type) {
    case GameStateType::WaitingForDeal: return std::make_shared<WaitingForDealGameState>();
    case GameStateType::Dealing: return std::make_shared<DealingGameState>();
    case GameStateType::WaitingForDraw: return std::make_shared<WaitingForDrawGameState>();
    case GameStateType::Drawing: return std::make_shared<DrawingGameState>();
    case GameStateType::CollectWinnings: return std::make_shared<CollectWinningsGameState>();
    case GameStateType::Pause: return std::make_shared<PauseGameState>();
    default: return nullptr;
  }
}

void GameStateManagerBehaviour::InternalSetState(GameStateType type) {
  // Makes a repeated request harmless: a second Dealing in a row returns here, with no Finish, no
  // new state and no event.
  if (type == classWide.PriorState) return;
  if (type == GameStateType::None) {
    // None drops the current state without an intercept and without calling its Finish.
    classWide.CurrentState.reset();
  } else if (std::shared_ptr<GameState> state = MakeState(type)) {
    InternalSetState(std::move(state));
  } else {
    Engine::Log::Warning("GameStateManagerBehaviour: no state of type ", NameOf(type), " can be requested");
  }
  // Written after the state is entered, because the intercept is built with the type before this
  // request: going from Dealing to WaitingForDraw hands it Dealing. When the intercept is released
  // at once, onStateChanged listeners hear of a state that has already begun.
  classWide.PriorState = type;
  onStateChanged.Raise(type);
}

void GameStateManagerBehaviour::InternalSetState(std::shared_ptr<GameState> state) {
  if (!state) {
    Engine::Log::Warning("GameStateManagerBehaviour: an empty state object was entered");
    return;
  }
  // Held locally: a request made by the state's own Finish must not release it under its feet.
  if (std::shared_ptr<GameState> leaving = classWide.CurrentState) leaving->Finish();
  // Must be set before the intercept begins. Its Begin can lead to a release inside this same
  // call, and FinishCustomState does nothing when no state is pending.
  classWide.PendingState = std::move(state);
  auto intercept = std::make_shared<CustomGameState>(classWide.PriorState);
  // The local pointer keeps the intercept alive while its own Begin runs, since a release in there
  // replaces CurrentState.
  classWide.CurrentState = intercept;
  // Marked before Begin, so the second look at the current state in FinishCustomState cannot begin
  // this intercept again.
  intercept->begun_ = true;
  intercept->Begin();
}

void GameStateManagerBehaviour::FinishCustomState() {
  std::shared_ptr<GameState> entering = classWide.PendingState;
  // A finished score update also calls this, so finding nothing pending is an ordinary case.
  if (!entering) return;
  // The next deal waits for the score reply. The state stays pending, and the
  // onScoreUpdateFinished listener added in Awake calls this method again when the reply is in.
  if (dynamic_cast<WaitingForDealGameState*>(entering.get()) != nullptr && APIInterface::AwaitingScoreResponse()) {
    return;
  }
  classWide.CurrentState = entering;
  // Sent with the state already current but not begun, so a listener that asks GetState gets the
  // new type before Begin has had any effect.
  PublicMessengerMessage<P::GameStateBegins>::Broadcast(entering.get());
  // Read again: a GameStateBegins listener may have made a request that already began another state.
  if (std::shared_ptr<GameState> current = classWide.CurrentState; current && !current->begun_) {
    current->begun_ = true;
    current->Begin();
  }
  // Begin may have requested a further state. If A's Begin asks for B and B's intercept is held,
  // the pending slot now holds B and must not be cleared on A's behalf.
  if (classWide.PendingState == entering) classWide.PendingState.reset();
}

bool GameStateManagerBehaviour::CanWePlayWinSounds() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Sounds are allowed unless the dealer refuses them during a deal or a draw; a missing dealer or
  // state refuses nothing.
  if (dealer == nullptr) return true;
  GameState* current = classWide.CurrentState.get();
  if (current == nullptr) return true;
  // Two casts for every evaluated hand were a good part of its cost; the object remembers what it is.
  enum : int8_t { kOther, kDealing, kDrawing };
  if (current->roundKind_ < 0) {
    current->roundKind_ = dynamic_cast<DealingGameState*>(current) != nullptr   ? kDealing
                          : dynamic_cast<DrawingGameState*>(current) != nullptr ? kDrawing
                                                                                : kOther;
  }
  if (current->roundKind_ == kDealing) return dealer->CanPlayWinSounds();
  if (current->roundKind_ == kDrawing) return dealer->CanWePlayWinSounds();
  return true;
}

void GameStateManagerBehaviour::SkipNextDrawnCard() {
  if (GetState() != GameStateType::Drawing) return;
  if (auto* drawing = dynamic_cast<DrawingGameState*>(classWide.CurrentState.get())) drawing->SkipNextDrawnCard();
}

// ---------------------------------------------------------------- credits

int GameStateManagerBehaviour::GetCash() { return ActiveBalance(); }

void GameStateManagerBehaviour::AddCash(int amount) {
  // Summed in 64 bits before clipping. Unlike SetCash, this neither tops up a low offline balance
  // nor asks for the bet buttons to be tested.
  ActiveBalance() = ClipToCreditLimit(int64_t{ActiveBalance()} + amount, ActiveBalance());
  StoreIfTracked();
  BroadcastCash(ActiveBalance());
}

void GameStateManagerBehaviour::SetCash(int credits) {
  ActiveBalance() = ClipToCreditLimit(credits, ActiveBalance());
  // Runs before the store and the broadcast, so listeners get the balance with the top-up
  // included.
  TopUpOfflineCreditsIfLow();
  StoreIfTracked();
  BroadcastCash(ActiveBalance());
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void GameStateManagerBehaviour::SetTrackedCash(int credits) {
  if (credits < 0) {
    Engine::Log::Warning("GameStateManagerBehaviour: tracked credits of ", credits, " were not taken");
    return;
  }
  // While offline credits are in use the figure is only remembered: it is neither stored nor
  // broadcast until a later change, and DeactivateOfflineCredits then shows it.
  classWide.trackedCash = credits;
  if (classWide.usingOfflineCredits) return;
  SetGameSpecificCredits(credits);
  BroadcastCash(credits);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void GameStateManagerBehaviour::CollectBet(int bet) {
  if (bet < 0) {
    Engine::Log::Warning("GameStateManagerBehaviour: a negative bet of ", bet, " was not taken");
    return;
  }
  // Not clipped to the credit limit, so a tracked balance above the limit falls by the bet itself
  // instead of dropping to the limit.
  ActiveBalance() = CreditMath::Add(ActiveBalance(), -int64_t{bet});
  // Checked after the bet is taken, so an offline balance that no longer covers the same bet again
  // is refilled before it is shown.
  TopUpOfflineCreditsIfLow();
  StoreIfTracked();
  BroadcastCash(ActiveBalance());
}

void GameStateManagerBehaviour::ClearCash() {
  // No top-up follows, so an offline balance does go to 0 here.
  ActiveBalance() = 0;
  StoreIfTracked();
  BroadcastCash(0);
}

namespace {
// Scenes without a game menu share the key of the game id -1.
std::string CreditsKey() { return Engine::Str(RoundServices::Get().GetGameIdentifier(), "_credits"); }
}  // namespace

// A missing key reads as 0, which SetUpCredits treats as having no stored balance. Game 12 uses
// the key 12_credits.
int GameStateManagerBehaviour::GetGameSpecificCredits() { return Engine::Prefs::GetInt(CreditsKey(), 0); }

void GameStateManagerBehaviour::SetGameSpecificCredits(int credits) { Engine::Prefs::SetInt(CreditsKey(), credits); }

void GameStateManagerBehaviour::ActivateOfflineCredits() {
  // The tracked balance is left as it is, ready for a return to it. The offline one starts afresh
  // on each call, even when offline credits were already active.
  classWide.usingOfflineCredits = true;
  classWide.offlineCash = kOfflineCredits;
  BroadcastCash(kOfflineCredits);
}

void GameStateManagerBehaviour::DeactivateOfflineCredits() {
  // Leaving offline credits needs a registered user and a connection. Otherwise this call does the
  // opposite and starts a fresh offline balance.
  if (!UserIsRegisteredAndConnected()) {
    ActivateOfflineCredits();
    return;
  }
  classWide.usingOfflineCredits = false;
  BroadcastCash(classWide.trackedCash);
}

void GameStateManagerBehaviour::OnLogin() {
  if (!APIInterface::GetUser().IsAnon()) DeactivateOfflineCredits();
}

bool GameStateManagerBehaviour::IsUsingOfflineCredits() { return classWide.usingOfflineCredits; }

void GameStateManagerBehaviour::SetUpCredits() {
  classWide.isPaused = false;
  const int stored = GetGameSpecificCredits();
  // A first visit and a stored balance of 0 both begin with kOfflineCredits. That start value is
  // not written to the device until the next change of the tracked balance.
  if (stored < 1) {
    classWide.trackedCash = kOfflineCredits;
  } else {
    classWide.trackedCash = stored;
    MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  }
  if (UserIsRegisteredAndConnected()) {
    MessengerMessage<M::CreditsAreZero>::Broadcast(classWide.trackedCash == 0);
    BroadcastCash(classWide.trackedCash);
  } else {
    ActivateOfflineCredits();
  }
}

// ---------------------------------------------------------------- bets and hands

void GameStateManagerBehaviour::SetTotalBet(int bet) { classWide.TotalBet = bet; }
int GameStateManagerBehaviour::GetTotalBet() { return classWide.TotalBet; }
void GameStateManagerBehaviour::SetHandsBet(int hands) { classWide.HandsBet = hands; }
int GameStateManagerBehaviour::GetHandsBet() { return classWide.HandsBet; }
void GameStateManagerBehaviour::SetNumberOfHandsAvailable(int hands) { classWide.MaximumHandsAvailable = hands; }
int GameStateManagerBehaviour::GetHandsAvailable() { return classWide.MaximumHandsAvailable; }

int GameStateManagerBehaviour::GetHandsToDealTo() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  // A deal goes to one hand unless the dealer is set to deal to all of them. Without a betting
  // system this gives 1, while GetHandsToDrawTo gives 0.
  if (dealer != nullptr && dealer->bDealToAllHands && bets != nullptr) return bets->GetHandsToDealTo();
  return 1;
}

int GameStateManagerBehaviour::GetHandsToDrawTo() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetHandsToDrawTo() : 0;
}

// ---------------------------------------------------------------- speed and timing

namespace {
const std::array<float, 3>& CurrentTimePerCardSettings() {
  // The defaults let timing work in a scene without a manager.
  GameStateManagerBehaviour* manager = GameStateManagerBehaviour::GetInstance();
  return manager != nullptr ? manager->TimePerCardSettings : GameStateManagerBehaviour::kDefaultTimePerCardSettings;
}
}  // namespace

void GameStateManagerBehaviour::SetGameSpeed(int speed) {
  if (speed < 0) {
    Engine::Log::Error("GameStateManagerBehaviour: no game speed ", speed);
    return;
  }
  // Turbo is cleared first and comes back below if the chosen speed's setting is 0 seconds, so
  // leaving a turbo speed needs no extra call.
  classWide.bUseTurboTime = false;
  classWide.bTurboEnabled = false;
  while (speed > 2) speed -= 3;
  // Speeds wrap in threes: 3 becomes 0, and 7 becomes 4 and then 1. The value must be 0 to 2
  // because it indexes the settings next.
  classWide.GameSpeed = speed;
  if (CurrentTimePerCardSettings()[static_cast<size_t>(speed)] == 0) {
    classWide.GameSpeedInSeconds = 0;
    classWide.bUseTurboTime = true;
    classWide.bTurboEnabled = true;
  }
}

void GameStateManagerBehaviour::SetGameSpeed(int turbo, float nonTurboTime) {
  // Set even when turbo is off, so that the given time replaces the settings. A call with (0, 0.3)
  // gives 0.3 seconds a card and IsTurboSpeed false; (1, 0.3) gives 0 and true. GameSpeed keeps
  // its value.
  classWide.bUseTurboTime = true;
  classWide.bTurboEnabled = turbo != 0;
  classWide.GameSpeedInSeconds = turbo != 0 ? 0.0f : nonTurboTime;
}

int GameStateManagerBehaviour::GetGameSpeed() { return classWide.GameSpeed; }
bool GameStateManagerBehaviour::IsFastestSpeed() { return classWide.GameSpeed == 2; }
bool GameStateManagerBehaviour::IsTurboSpeed() { return classWide.bTurboEnabled; }
float GameStateManagerBehaviour::GetGameSpeedInSeconds() { return classWide.GameSpeedInSeconds; }

float GameStateManagerBehaviour::GetTimePerCard(bool overrideHeldCards) {
  // Overriding skips the turbo time as well as the held-cards test, so the caller gets the plain
  // setting of the current speed.
  if (!overrideHeldCards) {
    DealingSystem* dealer = DealingSystem::GetInstance();
    const Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
    // With all cards of hand 0 held there is nothing to wait for.
    if (hand0 != nullptr && hand0->AreAllCardsHeld()) return 0;
    if (classWide.bUseTurboTime) return classWide.GameSpeedInSeconds;
  }
  const size_t index = classWide.GameSpeed == 2 ? 2 : classWide.GameSpeed == 1 ? 1 : 0;
  return CurrentTimePerCardSettings()[index];
}

// Five cards to a hand: 0.2 seconds a card gives 1 second, and a fully held hand 0 gives 0.
float GameStateManagerBehaviour::GetDealTimePerHand() { return 5 * GetTimePerCard(false); }

// ---------------------------------------------------------------- pause, sound and paytable

void GameStateManagerBehaviour::Pause() {
  // Sent before the flag changes, so a listener that asks IsPaused still reads the old value.
  // Unpause keeps the same order, and does nothing when the round is not paused.
  MessengerMessage<M::PauseMainScreen>::Broadcast(0.0f);
  classWide.isPaused = true;
}

void GameStateManagerBehaviour::Unpause() {
  if (!classWide.isPaused) return;
  MessengerMessage<M::UnpauseMainScreen>::Broadcast(0.0f);
  classWide.isPaused = false;
}

bool GameStateManagerBehaviour::IsPaused() { return classWide.isPaused; }

void GameStateManagerBehaviour::SetAudioVolume(int level) {
  classWide.AudioVolume = level;
  RoundServices::Get().SetAudioVolume(level);
}

int GameStateManagerBehaviour::GetAudioVolume() { return classWide.AudioVolume; }

void GameStateManagerBehaviour::SetActivePaytable(Paytable* paytable) {
  // The order matters to listeners: this event carries the old paytable while it is still active,
  // OnPaytableChange carries the new one once it is set, and the bus message goes last. The
  // evaluator rebuilds its tables on that message, so OnPaytableChange listeners run before the
  // rebuild.
  OnPaytableWillChange.Raise(classWide.activePaytable.Get());
  classWide.activePaytable = paytable;
  OnPaytableChange.Raise(paytable);
  MessengerMessage<M::OnPaytableSet>::Broadcast(paytable);
}

Paytable* GameStateManagerBehaviour::GetActivePaytable() { return classWide.activePaytable.Get(); }

bool GameStateManagerBehaviour::GetWinOnDeal() {
  const GameStateManagerBehaviour* manager = GetInstance();
  return manager != nullptr && manager->bWinOnDeal;
}

void GameStateManagerBehaviour::SetGameSpecificWinnings(int winnings) { classWide.GameSpecificWinnings = winnings; }
int GameStateManagerBehaviour::GetGameSpecificWinnings() { return classWide.GameSpecificWinnings; }

// ---------------------------------------------------------------- pays

namespace {
Paytable* PayingPaytable() {
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) Engine::Log::Error("GameStateManagerBehaviour: no active paytable to pay from");
  return paytable;
}

// The bonus rows, priced at the bonus stake when overriding the bet, or the standard rows at the bet.
int PayFromRows(Paytable& paytable, HandResultType result, int bet, bool bonusRows, bool overrideBetOnBonus) {
  if (!bonusRows) return paytable.CalculateWinnings(result, bet, Paytable::PaytableType::Standard, true);
  // With the override the bonus rows pay at the fixed stake whatever the bet is; without it they
  // pay at the bet.
  const int stake = overrideBetOnBonus ? GameStateManagerBehaviour::kBonusBetStake : bet;
  return paytable.CalculateWinnings(result, stake, Paytable::PaytableType::Bonus, true);
}
}  // namespace

int GameStateManagerBehaviour::CollectWinnings(HandResultType result, int bet, int hand, bool pretend,
                                               bool overrideBetOnBonus) {
  Paytable* paytable = PayingPaytable();
  if (paytable == nullptr) return 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  // Bonus rows need both an active bonus bet on this hand and a paytable with a bonus family; if
  // either is missing the standard rows pay.
  const bool bonusRows = bets != nullptr && bets->IsBonusBetActive(hand) && paytable->useBonusFamily;
  const int pay = PayFromRows(*paytable, result, bet, bonusRows, overrideBetOnBonus);
  // Pretending gives the same figure but leaves the balance alone.
  if (!pretend) AddCash(pay);
  return pay;
}

int GameStateManagerBehaviour::CollectWinnings(HandResultType result, int bet, int hand) {
  return CollectWinnings(result, bet, hand, false, true);
}

int GameStateManagerBehaviour::CollectDealWinnings(HandResultType result, int bet, bool pretend) {
  (void)pretend;  // a deal pay is only ever returned; the hands add it to the credits at the roll-up's end
  Paytable* paytable = PayingPaytable();
  if (paytable == nullptr) return 0;
  if (paytable->useDealFamily) return paytable->CalculateWinnings(result, bet, Paytable::PaytableType::Deal, true);
  Engine::Log::Info("You have not setup a deal paytable on the active paytable ", paytable->name());
  return paytable->CalculateWinnings(result, bet, Paytable::PaytableType::Standard, true);
}

int GameStateManagerBehaviour::CalculateWinnings(HandResultType result, int bet, bool overrideBetOnBonus) {
  Paytable* paytable = PayingPaytable();
  if (paytable == nullptr) return 0;
  // No hand is given, so the bet's size decides: above kBonusBetStake it counts as a bonus bet,
  // and a bet equal to the stake still uses the standard rows.
  return PayFromRows(*paytable, result, bet, bet > kBonusBetStake && paytable->useBonusFamily, overrideBetOnBonus);
}

// ---------------------------------------------------------------- lifecycle

void GameStateManagerBehaviour::Awake() {
  Engine::InstanceSlot<GameStateManagerBehaviour>::Set(this);
  classWide.CurrentState.reset();
  // The readers capture nothing and look up the manager or the class-wide record on each call, so
  // they stay valid after this manager is destroyed.
  EvalManagerBehaviour::SetWinOnDealSource([] { return GetWinOnDeal(); });
  EvalManagerBehaviour::SetActivePaytableSource([]() -> const Paytable* { return GetActivePaytable(); });
  scoreUpdateHandle_ = APIInterface::onScoreUpdateFinished.Add([] { FinishCustomState(); });
}

void GameStateManagerBehaviour::Start() {
  // Credits are set up before the first state is entered, so that state begins with a balance in
  // place.
  SetUpCredits();
  MessengerMessage<M::ForceAnyBetButtonPressed>::Broadcast(0.0f);
  // Every game starts as the first game of the run does. The type a scene left mid-round carries over would make
  // this scene ignore its first Deal (or post a stale round from the start-up intercept), and controllers tell
  // the game's first entry into waiting-for-deal by a prior type of None.
  classWide.PriorState = GameStateType::None;
  // Entered by object, so PriorState stays None and onStateChanged is not raised for this first
  // state.
  SetState(std::make_shared<WaitingForDealGameState>());
}

void GameStateManagerBehaviour::OnEnable() {
  MessengerMessage<M::NewTotalBet>::AddListener({this, &GameStateManagerBehaviour::OnNewTotalBet});
  loginHandle_ = Common::Core::API::UserAPI::onLogin.Add([] { OnLogin(); });
}

void GameStateManagerBehaviour::OnDisable() {
  // Bets and logins are heard only while enabled. The score listener is tied to Awake and
  // OnDestroy instead, so a disabled manager can still complete a waiting transition.
  MessengerMessage<M::NewTotalBet>::RemoveListener({this, &GameStateManagerBehaviour::OnNewTotalBet});
  Common::Core::API::UserAPI::onLogin.Remove(loginHandle_);
}

void GameStateManagerBehaviour::Update() {
  // The local copy keeps the state alive if its own Update requests another one and CurrentState
  // is replaced.
  if (std::shared_ptr<GameState> current = classWide.CurrentState) current->Update();
}

void GameStateManagerBehaviour::OnDestroy() {
  // States are let go without Finish. Each one's destructor removes its remaining bus listeners
  // once nothing else holds it.
  classWide.CurrentState.reset();
  classWide.PendingState.reset();
  APIInterface::onScoreUpdateFinished.Remove(scoreUpdateHandle_);
  Engine::InstanceSlot<GameStateManagerBehaviour>::Release(this);
}

void GameStateManagerBehaviour::OnNewTotalBet(const int& bet) { SetTotalBet(bet); }

}  // namespace Poker
