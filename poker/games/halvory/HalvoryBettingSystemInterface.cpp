/*
 * Adds the multiplier coins to the base panel's cost of one hand; with no betting system of this
 * family, nothing is added.
 */
#include "poker/games/halvory/HalvoryBettingSystemInterface.h"

#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Games::Poker::Halvory {

int HalvoryBettingSystemInterface::BetMaxCoinsPerHand() {
  const HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  return BasicBetHandBettingSystemInterfaceBehaviour::BetMaxCoinsPerHand() + (bets != nullptr ? bets->MultiplyMax : 0);
}

}  // namespace Games::Poker::Halvory
