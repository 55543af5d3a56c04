#pragma once
// RuddevalBonusBoxController: the bonus box's two looks, plain and lit; the feature's animation lights it while
// the bonus bet is on and through an award. The words on the box (its logo and its info line) take the colour
// that reads on the look that shows (gold and white on the dark plate, a deep red on the lit gold one: white read
// 1.7:1 there), set after the frame's updates, whoever lit the box.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BonusBoxController.h"

namespace Poker::Ruddeval {

class RuddevalBonusBoxController : public Common::Core::UI::BonusBoxController {
 public:
  struct Ink {
    Engine::Ref<Engine::Text> text;
    Engine::Color plain, lit;
  };
  std::vector<Ink> inks;

 protected:
  void LateUpdate() override {
    const bool lit = bonusBoxImages[1] && bonusBoxImages[1]->activeSelf();
    for (const Ink& ink : inks)
      if (Engine::Text* text = ink.text.Get()) text->color = Engine::Color(lit ? ink.lit : ink.plain).WithAlpha(text->color.a);
  }
};

}  // namespace Poker::Ruddeval
