/*
 * Picks the sound of a dealt card by speed: the base hand's outside turbo, a single clip or
 * silence within it.
 */
#include "poker/games/halvory/HalvoryHand.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::Halvory {

void HalvoryHand::playDealCardSound(int slot, bool instant, bool draw) {
  if (!::Poker::GameStateManagerBehaviour::IsTurboSpeed()) {
    Hand::playDealCardSound(slot, instant, draw);
    return;
  }
  if (slot == 4 && !draw) HalvoryAudioManager::PlayTurboDeal();
}

}  // namespace Games::Poker::Halvory
