/*
 * Base view's indicators are hidden first, then the dealer's bonus-hand slots are walked and each
 * hand's own view hides its indicator.
 */
#include "poker/games/halvoryprennick/HalvoryStacksDealingSystemInterface.h"

#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusHand.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

namespace Poker::HalvoryPrennick {

void HalvoryStacksDealingSystemInterface::HideAllHandIndicators() {
  DealingSystemInterfaceBehaviour::HideAllHandIndicators();
  HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance();
  if (dealer == nullptr) return;
  for (const auto& ref : dealer->bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    // A slot may hold no hand, or a hand without a view; both are skipped.
    if (HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr) view->HideHandIndicator();
  }
}

}  // namespace Poker::HalvoryPrennick
