/*
 * Refuses the bet button test unless the game is waiting for a deal.
 */
#include "poker/games/morvane/Morvane_BettingSystemInterface.h"

#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::Morvane {

bool Morvane_BettingSystemInterface::TestBetButtons() {
  if (::Poker::GameStateManagerBehaviour::GetState() != ::Poker::GameStateType::WaitingForDeal) return false;
  Engine::Log::Info("Test Bet Buttons");
  // Cleared before the base class runs its test, so that test starts with it off.
  disableSelectHandsOnBetUp = false;
  return BasicBetHandBettingSystemInterfaceBehaviour::TestBetButtons();
}

}  // namespace Games::Poker::Morvane
