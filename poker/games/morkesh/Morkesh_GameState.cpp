/*
 * Fits the game's state flow to the bonus round: the return to waiting for the deal is intercepted
 * while the round runs, and the hands to draw and the result slots are counted by the dealing
 * system.
 */
#include "poker/games/morkesh/Morkesh_GameState.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

namespace Poker::Morkesh {

bool Morkesh_GameState_preWaitingForDeal::InterceptGameState(GameStateType NextState) {
  return NextState == GameStateType::WaitingForDeal && Morkesh_BettingSystem::InBonusRound();
}

bool Morkesh_GameState_preWaitingForDeal::IsPlayingBonusHands() { return Morkesh_BettingSystem::InBonusRound(); }

int Morkesh_GameStateManagerBehaviour::GetHandsToDrawTo() {
  if (Morkesh_BettingSystem::InBonusRound()) {
    if (const Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance()) return dealer->GetMorkeshHandsToDrawTo();
  }
  return GameStateManagerBehaviour::GetHandsToDrawTo();
}

void Morkesh_BonusManager::onEvaluationsBegin(bool) {
  ResultIndex = 0;
  Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance();
  const int count = dealer != nullptr ? dealer->GetNumberOfHands() : 0;
  // A missing dealer gives no slots, and the clamp keeps a negative count from becoming a huge
  // size_t.
  HandResults.assign(static_cast<size_t>(count > 0 ? count : 0), HandResultType::Nothing);
}

}  // namespace Poker::Morkesh
