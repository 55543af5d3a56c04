/*
 * Connects the button on its own object to the pick screen, passing on the value and the button's
 * anchored position.
 */
#include "poker/games/astravel/AstravelPickScreenMultiplier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/astravel/AstravelPickScreen.h"

namespace Poker::Astravel {

void AstravelPickScreenMultiplier::Awake() {
  auto* button = gameObject()->GetComponent<Engine::Button>();
  if (button == nullptr) return;
  // The listener can outlive this component, so it keeps a Ref and checks it, with the pick
  // screen, at each click.
  Engine::Ref<AstravelPickScreenMultiplier> self(this);
  button->onClick.AddListener([self] {
    AstravelPickScreenMultiplier* me = self.Get();
    AstravelPickScreen* pick = AstravelPickScreen::Instance();
    if (me == nullptr || pick == nullptr) return;
    pick->MultiplierChosen(me->multiplier, Engine::RectTransform::On(*me->gameObject()).anchoredPosition());
  });
}

}  // namespace Poker::Astravel
