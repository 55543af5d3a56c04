/*
 * Switches the scene to a game type and brings the hands, bets and indicators back to a starting
 * state. Loads run through LoadGameType, which records the old and new type in a file-level pair,
 * has the config load the family, and lets ResetGame compare the pair to choose a light or a full
 * reset. The static setters write the same pair, which outlives the component; that is how a type
 * chosen before a scene load reaches Start.
 */
#include "poker/core/round/SingleSceneBehaviour.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableConfig.h"

namespace Poker {

Engine::Event<> SingleSceneBehaviour::GameLoaded;
int32_t SingleSceneBehaviour::ActiveHandCount = 0;

namespace {

using Common::Core::Messenger;
using Common::Core::MessengerMessageType;

struct Types {
  GameType active = GameType::None;
  GameType previous = GameType::None;
};
Types types;

const bool registered = Engine::Statics::Register([] {
  types = {};
  SingleSceneBehaviour::ActiveHandCount = 0;
  SingleSceneBehaviour::GameLoaded.Clear();
});

}  // namespace

SingleSceneBehaviour* SingleSceneBehaviour::_instance() { return Engine::InstanceSlot<SingleSceneBehaviour>::Get(); }
GameType SingleSceneBehaviour::ActiveGameType() { return types.active; }
GameType SingleSceneBehaviour::PreviousGameType() { return types.previous; }

void SingleSceneBehaviour::Awake() { Engine::InstanceSlot<SingleSceneBehaviour>::Set(this); }
void SingleSceneBehaviour::OnDestroy() { Engine::InstanceSlot<SingleSceneBehaviour>::Release(this); }

void SingleSceneBehaviour::Start() {
  // Without a dealing system the count keeps its last value.
  if (const DealingSystem* dealer = DealingSystem::GetInstance())
    ActiveHandCount = static_cast<int32_t>(dealer->Hands.size());
  if (types.active == GameType::None) return;
  // LoadGameType copies active over previous, so this load takes the same-type path: after
  // SetNextGameType(B) with A active the pair is A, B, and here it becomes B, B.
  StartRoutine(LoadGameType(types.active, {}));
  Common::Core::AppHooks::Call(Common::Core::AppHooks::shell.CloseGameMenu);
}

void SingleSceneBehaviour::LoadPaytable(GameType gameType, std::function<void()> callback) {
  StartRoutine(LoadGameType(gameType, std::move(callback)));
}

void SingleSceneBehaviour::SetNextGameType(GameType gameType) {
  types.previous = types.active;
  types.active = gameType;
}

void SingleSceneBehaviour::SetDefaultGameType() { types = {}; }

// The callback is taken by value because the routine calls it frames later, when the caller's own
// may be gone.
Engine::Routine SingleSceneBehaviour::LoadGameType(GameType gameType, std::function<void()> callback) {
  types.previous = types.active;
  types.active = gameType;
  if (PaytableConfig* config = PaytableConfig::_instance()) config->LoadFamily(gameType);
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();  // the new chooser sets its paytable meanwhile
  // The reset comes before the event, so listeners of GameLoaded find the new bets in place.
  ResetGame();
  GameLoaded.Raise();
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  if (callback) callback();
}

void SingleSceneBehaviour::ResetGame() {
  Messenger<float>::Broadcast(MessengerMessageType::HideAllHeldIndicators, 0.0f);
  Messenger<float>::Broadcast(MessengerMessageType::HideAllHandIndicators, 0.0f);
  Messenger<int>::Broadcast(MessengerMessageType::HideWinnings, 0);
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (!dealer) return;

  // Loading the same type again leaves the bets untouched.
  if (types.previous == types.active) {
    for (const auto& hand : dealer->Hands) {
      HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr;
      if (!view) continue;
      view->Enable();
      view->StoreButtonStates();
      view->HideAllCards();
    }
    return;
  }

  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets) {
    bets->SetNumberOfHandsAvailable(static_cast<int>(dealer->Hands.size()));
    bets->SetInitialBet();
  }
  Messenger<float>::Broadcast(MessengerMessageType::UpdateBetPreviews, 0.0f);
  Messenger<bool>::Broadcast(MessengerMessageType::UpdateBetNumbers, false);
  for (size_t i = 0; i < dealer->Hands.size(); ++i) {
    Hand* hand = dealer->Hands[i].Get();
    if (!hand) continue;
    // Without a betting system no hand has a bet.
    const int bet = bets ? bets->GetCurrentBet(static_cast<int>(i)) : 0;
    hand->SetHandBet(bet);
    HandInterfaceBehaviour* view = hand->GetInterface();
    if (!view) continue;
    // A view without a bet is not enabled here, yet its button states are stored and its cards
    // hidden.
    if (bet > 0) view->Enable();
    view->StoreButtonStates();
    view->HideAllCards();
    // Raised once per hand with a view, inside the loop: with three such hands the first raise
    // comes before the other two have been given their new bets.
    BettingSystem::onBetChanged.Raise();
  }
}

}  // namespace Poker
