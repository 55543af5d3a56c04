/*
 * Carries out the steps the bet models have in common: pricing and collecting the hands' bets,
 * opening and closing a button press, and setting up and releasing the shared instance. The bets
 * themselves come from the concrete model through virtual calls, and results leave as broadcasts
 * or as calls to the round state machine and the dealing system. A counter press goes through
 * OpenPress and RaiseOrWrap, and FirstPress uses AnyBetButtonPressed to act on the first press of
 * a round alone. The initial bet waits until OnPaytableSet has run.
 */
#include "poker/core/bets/BettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

Engine::Event<> BettingSystem::onBetChanged;
Engine::Event<bool> BettingSystem::onBetMax;

namespace {
// Both events are static and outlive any one model, so the registered function drops their
// listeners.
const bool registered = Engine::Statics::Register([] {
  BettingSystem::onBetChanged.Clear();
  BettingSystem::onBetMax.Clear();
});
}  // namespace

BettingSystem* BettingSystem::GetInstance() { return Engine::InstanceSlot<BettingSystem>::Get(); }

BettingSystemInterfaceBehaviour* BettingSystem::GetInterface() const { return Interface.Get(); }

// The match is exact: with a maximum of 5 and a bonus of 3, a hand at 8 qualifies while hands at 5
// or 7 do not.
bool BettingSystem::IsBonusBetActive(int hand) {
  return GetCurrentBetIncludingBonus(hand) == MaximumBetPerHand + BonusBetPerHand;
}

int BettingSystem::GetHandsToDealTo() { return std::max(GetDealHandsBet(), 1); }

// Covers the same hands and amounts as CollectAllBets. A model that charges something extra has to
// add it in both, or the total tested against the credits differs from what is taken.
int BettingSystem::GetTotalBet() {
  int total = 0;
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) total += GetCurrentBetIncludingBonus(hand);
  return total;
}

void BettingSystem::CollectAllBets() {
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) {
    const int bet = GetCurrentBetIncludingBonus(hand);
    if (bet > 0) GameStateManagerBehaviour::CollectBet(bet);
  }
}

// A null paytable leaves the wild rule as it was but still sets bInitialized, which releases
// InitialBet and lets Bet Max act.
void BettingSystem::OnPaytableSet(Paytable* paytable) {
  if (paytable != nullptr) {
    const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
    bUseWildcards = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  }
  bInitialized = true;
}

// Clearing the flag is silent. Setting it broadcasts even when it was already set, and the flag is
// stored first so that listeners read the new value.
void BettingSystem::SetAnyBetButtonPressed(bool pressed) {
  AnyBetButtonPressed = pressed;
  if (!pressed) return;
  PublicMessengerMessage<P::AnyBetButtonPressed>::Broadcast(true);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void BettingSystem::OnAutoDeal(float) {
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

bool BettingSystem::WaitingForDeal() {
  return GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDeal;
}
void BettingSystem::Click() { RoundServices::Get().PlayButtonClick(); }
void BettingSystem::AnnounceBets() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
void BettingSystem::Tell(int hand, int amount) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(hand, amount);
}

// Wipes whatever was bet before, so bets must be spread again afterwards. A negative count gives
// empty arrays, and the loops over the hands then do nothing.
void BettingSystem::SizePerHand(std::vector<int>& bets, std::vector<int>& bonusBets, int count) {
  NumberOfHandsAvailable = count;
  bets.assign(static_cast<size_t>(std::max(count, 0)), 0);
  bonusBets.assign(bets.size(), 0);
}

int BettingSystem::At(const std::vector<int>& perHand, int hand) {
  return hand >= 0 && hand < static_cast<int>(perHand.size()) ? perHand[static_cast<size_t>(hand)] : 0;
}

// With a bet of 5 and a bonus of 5 the column is picked by 10, or by 5 when IgnoreBonusInPayTables
// is set.
int BettingSystem::PayBet(const std::vector<int>& bets, const std::vector<int>& bonusBets, int hand) const {
  return IgnoreBonusInPayTables ? At(bets, hand) : At(bets, hand) + At(bonusBets, hand);
}

// The count starts at 1 because hand 0 is included even when it bets nothing. Gaps are allowed:
// bets of 0, 5, 0, 5 give 3 hands.
void BettingSystem::AnnounceHandsWithBets(const std::vector<int>& bets) {
  int hands = 1;
  for (size_t i = 1; i < bets.size(); ++i) hands += bets[i] > 0 ? 1 : 0;
  GameStateManagerBehaviour::SetHandsBet(hands);
}

// The state is tested before anything is broadcast, so a press outside waiting-for-deal leaves
// held marks and light untouched.
bool BettingSystem::OpenPress(bool hideHeld) {
  if (!WaitingForDeal()) return false;
  if (hideHeld) MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  return true;
}

bool BettingSystem::CashCovers(int cost) { return GameStateManagerBehaviour::GetCash() >= cost; }

bool BettingSystem::CoversTotalBetPlus(int cost) {
  return GameStateManagerBehaviour::GetCash() >= GameStateManagerBehaviour::GetTotalBet() + cost;
}

// `cost` is the price of the step alone, on top of the total bet held by the round state machine.
// With a total of 6 and a cost of 3, the counter rises only with 9 credits or more; at the limit
// it goes back to 1 even with none. On false the counter is unchanged.
bool BettingSystem::RaiseOrWrap(int32_t& counter, int limit, int cost, bool click) {
  if (counter >= limit) {
    if (click) Click();
    counter = 1;
    return true;
  }
  if (!CashCovers(GameStateManagerBehaviour::GetTotalBet() + cost)) return false;  // refused without a sound
  if (click) Click();
  ++counter;
  return true;
}

// With setFlag false the flag stays clear, so the next press runs these steps again.
void BettingSystem::FirstPress(bool hideCards, bool setFlag) {
  if (AnyBetButtonPressed) return;
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance(); dealer != nullptr && hideCards) dealer->HideAllCards();
  SetAnyBetButtonPressed(setFlag);
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void BettingSystem::Awake() {
  // The instance must exist before the two sources are installed, because they use GetInstance()
  // without a null test.
  CreateInstance();
  // The evaluator and the pay rule read the bet model through these while it lives.
  EvalManagerBehaviour::SetBonusBetActiveSource([](int hand) { return GetInstance()->IsBonusBetActive(hand); });
  Paytable::SetMaximumBetPerHandSource([] { return GetInstance()->MaximumBetPerHand; });
}

// When no paytable is set yet, OnStart runs before the initial bet is placed and cannot rely on
// it.
void BettingSystem::Start() {
  StartRoutine(InitialBet());
  OnStart();
}

Engine::Routine BettingSystem::InitialBet() {
  while (!bInitialized) co_await Engine::NextFrame();
  // The bet is set before the broadcasts, so the buttons and previews are worked out from it and
  // not from empty bets.
  SetInitialBet();
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  // The bet previews (the total bet and its label) would otherwise wait for the first bet press.
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  bInitialized = true;
}

void BettingSystem::OnDestroy() {
  // A model that is no longer the shared instance leaves the sources alone; clearing them here
  // would cut off the model that took its place.
  if (GetInstance() != this) return;
  Engine::InstanceSlot<BettingSystem>::Release(this);
  EvalManagerBehaviour::SetBonusBetActiveSource(nullptr);
  Paytable::SetMaximumBetPerHandSource(nullptr);
}

// One list serves both adding and removing, so a message added here is also removed on disable.
// The handlers call virtual methods where there are any, so a subclass's override answers the
// message.
void BettingSystem::ListenBase(bool add) {
  Wire<M::AutomaticallyDeal>(add, {this, [this](const float& f) { OnAutoDeal(f); }});
  Wire<M::AnnounceHandsBet>(add, {this, [this](const float& f) { AnnounceHandsBet(f); }});
  Wire<M::LookForNonBonusStopLight>(add, {this, [this](const bool& b) { LookForNonBonusStopLight(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

// OnBaseEnable and OnBaseDisable bypass this and leave out the two flag messages.
void BettingSystem::ListenModel(bool add) {
  ListenBase(add);
  Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float& f) { ResetAnyBetButtonPressed(f); }});
  Wire<M::ForceAnyBetButtonPressed>(add, {this, [this](const float& f) { ForceAnyBetButtonPressed(f); }});
}

}  // namespace Poker
