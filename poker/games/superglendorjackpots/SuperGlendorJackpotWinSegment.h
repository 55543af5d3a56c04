#pragma once
// SuperGlendorJackpotWinSegment: the coloured slice beside a hand that shows the value its wheel paid, in the
// colour of the segment the wheel stopped on.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheelSegment.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotWinSegment : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Sprite blueSlice, redSlice, lBlueSlice, orangeSlice, greenSlice, yellowSlice, goldSlice;
  // The tint of each colour's slice (in WheelColor order), for slices drawn from one plain picture; the segment's
  // own opacity stays as it is.
  std::array<Engine::Color, 7> sliceTints{Engine::Color::white(), Engine::Color::white(), Engine::Color::white(),
                                          Engine::Color::white(), Engine::Color::white(), Engine::Color::white(),
                                          Engine::Color::white()};

  // ---- taken at start
  Engine::Ref<Engine::Image> thisImage;

  // The slice of that colour; any other value changes nothing.
  void SetColor(WheelColor color);

 protected:
  void Awake() override { thisImage = gameObject()->GetComponent<Engine::Image>(); }
};

}  // namespace Poker::SuperGlendorJackpots
