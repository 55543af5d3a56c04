/*
 * Withholds the category clip while hand 0 has all its cards held. Otherwise, or with no dealer or
 * hand 0, the base view's rule decides.
 */
#include "poker/games/tessaly/ComboHalvory25HandInterface.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::Tessaly {

bool ComboHalvory25HandInterface::PlaysCategoryClip() {
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  const ::Poker::Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand0 != nullptr && hand0->AreAllCardsHeld()) return false;
  return HalvoryNoSplitHandInterface::PlaysCategoryClip();
}

}  // namespace Games::Poker::Tessaly
