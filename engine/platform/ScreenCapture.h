#pragma once
// ScreenCapture: reads what the screen shows into a picture (8-bit RGBA, rows from the top, the screen's pixel
// size). The renderer that draws the frames installs the reader; a run without one (headless, most tests) has no
// picture to give. Read at the end of a frame, once the frame has been drawn, or the picture is the last frame's.
#include <functional>
#include <optional>

#include "engine/io/Texture2D.h"

namespace Engine {

class ScreenCapture {
 public:
  using Reader = std::function<std::optional<Texture2D>()>;

  // The reader stays until it is replaced; an empty one removes it. A statics reset removes it too.
  static void Install(Reader reader);
  static bool Available();
  // The screen as drawn so far; nullopt without a reader or when the reader fails.
  static std::optional<Texture2D> Read();
};

}  // namespace Engine
