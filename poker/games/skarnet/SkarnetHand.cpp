/*
 * Passes badge calls from the dealing system on to this hand's view, and does nothing when the
 * view is of another type.
 */
#include "poker/games/skarnet/SkarnetHand.h"

#include "poker/games/skarnet/SkarnetDealingSystem.h"
#include "poker/games/skarnet/SkarnetHandInterfaceBehaviour.h"

namespace Poker::Skarnet {

SkarnetHandInterfaceBehaviour* SkarnetHand::Interface() {
  return dynamic_cast<SkarnetHandInterfaceBehaviour*>(GetInterface());
}

void SkarnetHand::SetWildIndicators(int wilds) {
  if (SkarnetHandInterfaceBehaviour* view = Interface()) view->SetWildIndicators(wilds);
}

void SkarnetHand::HideWildsIndicator() {
  if (SkarnetHandInterfaceBehaviour* view = Interface()) view->HideWildsIndicator();
}

void SkarnetHand::Click(int slot) {
  // Goes through the dealing system because a click on one hand must clear the badges of all
  // hands, not just its own.
  if (SkarnetDealingSystem* dealer = SkarnetDealingSystem::Instance()) dealer->HideAllWildsIndicators();
  Hand::Click(slot);
}

}  // namespace Poker::Skarnet
