#pragma once
// The HalvoryWheel games' value plates painted at run time, for scenes without picture files: a dark pill with a
// gold rim, a value in seven-segment gold digits, an optional white "X" after it and an optional soft halo.
#include <string>

#include "engine/core/Color.h"
#include "engine/io/Texture2D.h"

namespace Poker::HalvoryWheel {

struct ValuePlate {
  int width = 128, height = 128;  // a square is a round plate
  std::string digits;             // '0'..'9' only; anything else is skipped
  bool cross = false;
  Engine::Color halo = Engine::Color::clear();  // clear: no halo
};

Engine::Texture2D PaintValuePlate(const ValuePlate& plate);
// Registers the picture under `name` unless the process state has one already; it is painted when first drawn.
void RegisterValuePlate(const std::string& name, const ValuePlate& plate);

}  // namespace Poker::HalvoryWheel
