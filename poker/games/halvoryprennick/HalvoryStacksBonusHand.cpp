/*
 * Switching on activates the object before its view and switching off works in the opposite order;
 * being disabled also wipes the winnings and the result, so nothing from the last award is carried
 * into the next one.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBonusHand.h"

#include "engine/core/GameObject.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker::HalvoryPrennick {

void HalvoryStacksBonusHand::EnableBonusHand() {
  gameObject()->SetActive(true);
  if (HandInterfaceBehaviour* view = GetInterface()) view->Enable();
  IsEnabled = true;
}

void HalvoryStacksBonusHand::DisableBonusHand() {
  if (HandInterfaceBehaviour* view = GetInterface()) view->Disable();
  IsEnabled = false;
  gameObject()->SetActive(false);
}

void HalvoryStacksBonusHand::OnDisable() {
  Hand::OnDisable();
  Winnings = 0;
  Result = HandResultType::Nothing;
}

}  // namespace Poker::HalvoryPrennick
