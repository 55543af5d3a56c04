#include "poker/core/round/RoundAppHooks.h"

#include "backend/BackendHooks.h"
#include "foundation/AppHooks.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WaitingForDealGameState.h"

namespace Poker {

void RoundAppHooks::Install() {
  using Common::Core::AppHooks;
  AppHooks::round.HasGameStateManager = [] { return GameStateManagerBehaviour::GetInstance() != nullptr; };
  // Derived waiting states count too, as the variants' own waiting states must restart the time-out.
  AppHooks::round.IsWaitingForDeal = [](GameState* state) {
    return dynamic_cast<WaitingForDealGameState*>(state) != nullptr;
  };
  AppHooks::round.IsTurboDealing = [] { return GameStateManagerBehaviour::IsFastestSpeed(); };
  AppHooks::round.Pause = &GameStateManagerBehaviour::Pause;
  AppHooks::round.Unpause = &GameStateManagerBehaviour::Unpause;
}

void RoundAppHooks::InstallBackendHooks() {
  using Common::Core::API::BackendHooks;
  using Manager = GameStateManagerBehaviour;
  BackendHooks::round.GetGameWinnings = [] {
    DealingSystem* dealer = DealingSystem::GetInstance();
    return dealer != nullptr ? dealer->GetGameWinnings(false) : 0;
  };
  BackendHooks::round.SetTrackedCash = &Manager::SetTrackedCash;
  // The tracked credits, which a server figure replaces (the offline ones while they are in use are not).
  BackendHooks::round.GetCash = [] {
    return Manager::IsUsingOfflineCredits() ? Manager::GetGameSpecificCredits() : Manager::GetCash();
  };
  BackendHooks::round.ActivateOfflineCredits = &Manager::ActivateOfflineCredits;
  BackendHooks::round.IsWaitingForDealPending = [] {
    return Manager::GetPendingStateType() == GameStateType::WaitingForDeal;
  };
  BackendHooks::round.FinishCustomState = &Manager::FinishCustomState;
}

}  // namespace Poker
