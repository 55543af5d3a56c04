#pragma once
// The pictures of the wheel game's numbers: digits and multipliers ("x3") in a bold seven-segment face with a dark
// rim, painted at run time and registered by name, so the row multipliers, the wheel's segment prizes, the count of
// fours and the prize roll-up show real numbers wherever the scene gives their images a sprite.
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace Games::Poker::MorvaneWheel {

// The picture of `text` (digits and 'x' only; anything else is left blank) `height` pixels tall.
Engine::Sprite NumberSprite(std::string_view text, Engine::Color colour, int height = 64);
// The ten digit pictures 0 to 9.
std::vector<Engine::Sprite> DigitSprites(Engine::Color colour, int height = 64);
// The multiplier pictures "x0" .. "x<last>", indexed by the value.
std::vector<Engine::Sprite> MultiplierSprites(Engine::Color colour, int last = 10, int height = 64);

}  // namespace Games::Poker::MorvaneWheel
