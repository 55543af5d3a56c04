/*
 * Follows the keno game's state changes to time interstitials: a new round asks for a load, Pick
 * is the state in which one may be shown, and Draw restarts the delay timer.
 */
#include "community/ads/KenoAdManager.h"

#include "keno/core/KenoGameStateManager.h"

namespace Common::Core::Advertising {

using Keno::GameState;
using Keno::KenoGameStateManager;

void KenoAdManager::OnEnable() {
  AdManager::OnEnable();
  kenoState_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnKenoGameStateBegins(state); });
}

void KenoAdManager::OnDisable() {
  AdManager::OnDisable();
  KenoGameStateManager::OnGameStateBegins.Remove(kenoState_);
}

void KenoAdManager::OnKenoGameStateBegins(GameState state) {
  if (state == priorState) return;
  // priorState must still hold the previous state here, so it is updated afterwards.
  // ServerConnection then Pick loads; None then Pick does not.
  if (state == GameState::Pick && priorState == GameState::ServerConnection) LoadInterstitialAdIfReady();
  priorState = state;
}

bool KenoAdManager::CanShowInterstitial() const { return KenoGameStateManager::GetState() == GameState::Pick; }

Engine::Routine KenoAdManager::BeginInterstitialTimerOnNextRound() {
  co_await Engine::Until([] { return KenoGameStateManager::GetState() == GameState::Draw; });
  RestartTimer();
}

}  // namespace Common::Core::Advertising
