#pragma once
// RuddevalBonusBoxController: the bonus box's two looks, plain and lit; the feature's animation lights it while
// the bonus bet is on and through an award. The logo takes the colour that reads on the look that shows (gold on
// the dark plate, a deep red on the lit gold one), set after the frame's updates, whoever lit the box.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BonusBoxController.h"

namespace Poker::Ruddeval {

class RuddevalBonusBoxController : public Common::Core::UI::BonusBoxController {
 public:
  Engine::Ref<Engine::Text> logo;
  Engine::Color plainLogo, litLogo;

 protected:
  void LateUpdate() override {
    Engine::Text* text = logo.Get();
    if (text == nullptr) return;
    const bool lit = bonusBoxImages[1] && bonusBoxImages[1]->activeSelf();
    text->color = Engine::Color(lit ? litLogo : plainLogo).WithAlpha(text->color.a);
  }
};

}  // namespace Poker::Ruddeval
