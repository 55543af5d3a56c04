/*
 * Runs the dealer's multiplier work as the round enters its waits for the deal and the draw, and
 * lets every state change through.
 */
#include "poker/games/halvoryprennick/HalvoryStacksGameStateController.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

namespace Poker::HalvoryPrennick {

bool HalvoryStacksGameStateController::InterceptGameState(GameStateType NextState) {
  HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance();
  if (NextState == GameStateType::WaitingForDeal) {
    BettingSystem* bets = BettingSystem::GetInstance();
    if (!firstLoad && dealer != nullptr && bets != nullptr && bets->IsBonusBetActive(0)) dealer->ResetMultipliers();
    // Cleared even when no dealer or bet was found, so only the first wait skips the reset.
    firstLoad = false;
  } else if (NextState == GameStateType::WaitingForDraw) {
    if (dealer != nullptr) dealer->DealComplete();
  }
  return false;
}

}  // namespace Poker::HalvoryPrennick
