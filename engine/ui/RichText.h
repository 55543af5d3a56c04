#pragma once
// The rich-text tags of UI texts: <b>..</b>, <i>..</i>, <color=#RRGGBB[AA] or name>..</color> and
// <size=N>..</size>. Tags nest. A tag without its partner (or with a value that does not parse) is no tag: it
// shows as written, as the app's engine shows it. Colour names: aqua, black, blue, brown, cyan, darkblue,
// fuchsia, green, grey/gray, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal,
// white, yellow.
// A size is a positive finite number (an optional "px" suffix); sizes above kMaxSize draw at kMaxSize, so a
// text from outside can't ask for a font of a billion pixels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

struct RichSpan {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

class RichText {
 public:
  static constexpr float kMaxSize = 512;

  // Spans of uniform style in text order; adjacent spans always differ in style. Empty text gives no span.
  static std::vector<RichSpan> Parse(std::string_view text);
  // The text a player reads: the tags removed.
  static std::string Strip(std::string_view text);
  static std::optional<Color> ParseColor(std::string_view value);
  // Text from outside (a player's name, a chat message, a server's message) made safe to put into a label: it
  // shows exactly as written, its tags included, without its control characters. A zero-width space after every
  // "<" keeps any tag from being read; control characters but the line break (C0, DEL, C1) are dropped, as they
  // have no glyph and an escape sequence would be drawn as boxes. The one way outside text enters a label.
  static std::string Escape(std::string_view text);
};

}  // namespace Engine
