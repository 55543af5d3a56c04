/*
 * Decides at two state changes whether the round goes on at once or is held. Returning true holds
 * the change until Continue is called, either by one of the two timed routines here or by the
 * bonus manager; returning false lets it pass. Without a bonus manager nothing is held.
 */
#include "poker/games/brunkeel/BrunkeelGameStateController.h"

#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"

namespace Poker::Brunkeel {

bool BrunkeelGameStateController::InterceptGameState(GameStateType NextState) {
  BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  if (manager == nullptr) return false;
  if (NextState == GameStateType::CollectWinnings) {
    // The finished game's win is booked before the roll that may extend or start a bonus. Both
    // calls are done before the all-held pause, so the pause delays only the state change and not
    // the outcome.
    manager->UpdateBonusWin();
    manager->OnCollectWinningsGameState();
    const BrunkeelDealingSystem* dealer = BrunkeelDealingSystem::GetInstance();
    if (dealer != nullptr && dealer->IsAllHeld) {
      StartRoutine(ContinueAfter(BrunkeelBonusManager::kAllHeldPause));
      return true;
    }
    return false;
  }
  if (NextState == GameStateType::WaitingForDeal) {
    const DealingSystem* dealer = DealingSystem::GetInstance();
    // The royal pause comes first and the bonus check is put off until it ends, so the manager is
    // asked once on either path.
    if (dealer != nullptr && dealer->bRoyalFlushesDealt) {
      StartRoutine(CheckForBonusOrContinueAfter(BrunkeelBonusManager::kRoyalPause));
      return true;
    }
    return manager->InterceptWaitingForDealGameState();
  }
  return false;
}

bool BrunkeelGameStateController::CanChangeGameMode() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  if (manager != nullptr && manager->InBonus) return false;
  return GameStateController::CanChangeGameMode();
}

Engine::Routine BrunkeelGameStateController::ContinueAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  Continue();
}

Engine::Routine BrunkeelGameStateController::CheckForBonusOrContinueAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  // When the manager takes over, it releases the round itself, and a Continue here would cut its
  // sequence short. In the other cases this routine must release the round, or it would stay held.
  if (manager == nullptr || !manager->InterceptWaitingForDealGameState()) Continue();
}

}  // namespace Poker::Brunkeel
