#pragma once
// ReadableInk: the ink for words laid on a plate of one colour (a category's plate, a line's marker): white on a
// dark plate, a near black on a light one, whichever contrasts more by relative luminance ((L1 + 0.05) /
// (L2 + 0.05), 1 to 21). A plate whose colour the game gives (a designer's table of colours) keeps its words read.
#include "engine/core/Color.h"

namespace Engine {

inline constexpr Color kDarkInk = Color::FromBytes(16, 16, 28);

float RelativeLuminance(Color c);
float ContrastOf(Color a, Color b);
// White or kDarkInk, at the alpha given.
Color ReadableInk(Color plate, float alpha = 1);

}  // namespace Engine
