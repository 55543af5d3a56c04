#include "community/ads/PokerAdManager.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WaitingForDealGameState.h"

namespace Common::Core::Advertising {

namespace {
using StateCallback = PublicCallback<Poker::GameState*>;
using Poker::GameStateManagerBehaviour;
using Poker::GameStateType;
}  // namespace

void PokerAdManager::OnEnable() {
  AdManager::OnEnable();
  PublicMessenger<Poker::GameState*>::AddListener(PublicMessengerMessageType::GameStateBegins,
                                                  StateCallback(this, &PokerAdManager::GameStateBegin));
}

void PokerAdManager::OnDisable() {
  AdManager::OnDisable();
  PublicMessenger<Poker::GameState*>::RemoveListener(PublicMessengerMessageType::GameStateBegins,
                                                     StateCallback(this, &PokerAdManager::GameStateBegin));
}

void PokerAdManager::GameStateBegin(Poker::GameState* const& state) {
  if (dynamic_cast<Poker::WaitingForDealGameState*>(state)) LoadInterstitialAdIfReady();
}

bool PokerAdManager::CanShowInterstitial() const {
  return GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDeal;
}

Engine::Routine PokerAdManager::BeginInterstitialTimerOnNextRound() {
  Engine::Log::Info("Begin Timer when Dealing");
  // The next round has begun once the machine has left waiting-for-deal for a state of its own (the deal, or
  // whatever a variant's intercept put first); a deal that passes within one frame still counts.
  if (GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDeal) {
    co_await Engine::Until([] {
      const GameStateType state = GameStateManagerBehaviour::GetState();
      return state != GameStateType::WaitingForDeal && state != GameStateType::Custom;
    });
  }
  RestartTimer();
}

}  // namespace Common::Core::Advertising
