#pragma once
// Lays a (rich) text out in a rect: word wrapping, hard line breaks, alignment, vertical truncation and best fit.
// One layout serves the renderer, preferred sizes and tests alike, so what is measured is what is drawn.
// Coordinates: x from the rect's left edge, y down from its top edge, in the text's own units.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  std::string font = "DejaVuSans";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();     // of untagged runs; tagged runs keep this alpha
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;                 // horizontal overflow Wrap (else Overflow)
  bool truncate = true;             // vertical overflow Truncate (else Overflow)
  bool bestFit = false;
  int minSize = 10, maxSize = 40;
  bool operator==(const TextSettings&) const = default;
};

struct GlyphRun {
  std::string text;
  FontFace font;
  Color color;
  float x = 0;        // from the rect's left edge
  float width = 0;
  float ascent = 0;
};

struct TextLine {
  std::vector<GlyphRun> runs;
  float y = 0;        // top of the line, down from the rect's top edge
  float width = 0;
  float height = 0;   // line advance (line height × spacing of the tallest run)
  float ascent = 0;   // baseline below y
};

struct LaidOutText {
  std::vector<TextLine> lines;
  int fontSize = 0;   // the size used (best fit may choose a smaller one)
  float width = 0;    // widest line
  float height = 0;   // all lines
};

class TextLayout {
 public:
  static LaidOutText Layout(std::string_view text, const TextSettings& settings, Vector2 rectSize,
                            const FontMetrics& metrics = FontMetrics::Current());
  // Width without wrapping and height when wrapped at `wrapWidth` (no wrap when it is 0 or less).
  static Vector2 PreferredSize(std::string_view text, const TextSettings& settings, float wrapWidth,
                               const FontMetrics& metrics = FontMetrics::Current());
};

}  // namespace Engine
