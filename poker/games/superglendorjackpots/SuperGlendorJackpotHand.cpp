/*
 * Drops the per-card sound while the dealing system reports a hurried draw; with no dealing
 * system, or no hurry, the call passes unchanged to SuperGlendorHand.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotHand.h"

#include "poker/games/superglendorjackpots/SuperGlendorJackpotsDealingSystem.h"

namespace Poker::SuperGlendorJackpots {

void SuperGlendorJackpotHand::playDealCardSound(int slot, bool instant, bool draw) {
  const SuperGlendorJackpotsDealingSystem* dealer = SuperGlendorJackpotsDealingSystem::Get();
  if (dealer != nullptr && dealer->IsJammingDraw()) return;
  SuperGlendorHand::playDealCardSound(slot, instant, draw);
}

}  // namespace Poker::SuperGlendorJackpots
