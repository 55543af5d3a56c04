/*
 * Tints a side-category row by its pay category: the base class sets the row up, then the first
 * child's image takes the colour, if there is one.
 */
#include "poker/games/halvorywheel/HalvoryWheelSideCat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "poker/games/halvory/HalvoryWheelColours.h"

namespace Poker::HalvoryWheel {

void HalvoryWheelSideCat::Initialise(HandResultType category) {
  SideCat::Initialise(category);
  const auto& children = gameObject()->children();
  if (children.empty()) return;
  if (auto* image = children.front()->GetComponent<Engine::Image>()) {
    image->color = Games::Poker::Halvory::HalvoryWheelColours::GetColour(category);
  }
}

}  // namespace Poker::HalvoryWheel
