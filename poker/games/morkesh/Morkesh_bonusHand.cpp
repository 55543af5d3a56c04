/*
 * Turns off the touch transition of each bonus hand's card buttons and enlarges its banner button,
 * once, from the engine's Start callback.
 */
#include "poker/games/morkesh/Morkesh_bonusHand.h"

#include "engine/ui/Button.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker::Morkesh {

void Morkesh_bonusHand::Start() {
  for (const Engine::Ref<Hand>& ref : hands) {
    HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr;
    if (view == nullptr) continue;
    for (const Engine::Ref<Engine::Button>& card : view->cardButtons) {
      if (Engine::Button* button = card.Get()) button->transition = Engine::Selectable::Transition::None;
    }
    // Assigning the scale replaces the banner's earlier one; z stays 1.
    if (Engine::Button* banner = view->handIndicatorObject.Get()) banner->gameObject()->transform.localScale = {indicatorScale, indicatorScale, 1};
  }
}

}  // namespace Poker::Morkesh
