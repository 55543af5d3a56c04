#pragma once
// LayoutCheck: what a player cannot read on the frame as it stands. It walks the frame's draw list (the order the
// renderer draws and the raycast hits) and, for every visible text, lays it out as the renderer does (TextLayout
// with the font metrics in force: install the real fonts' metrics first, or the answer is the approximate
// model's) and reports:
// - Dropped: characters the layout leaves out (a line truncated away, best fit at its smallest size still too big);
// - BrokenWord: a word split over two lines because it is wider than the box;
// - PastBox: glyphs outside the text's box (horizontal or vertical overflow modes);
// - OffScreen: glyphs outside the screen of an unmasked text;
// - Covered: an image drawn above the text (a button, a panel, a card, an opaque picture) hides part of its glyphs.
//   A text under a window (an image over an eighth of the screen: the pays, a pop-up) or under a pop-up's shade
//   (such an image at least kShade dark where the text is) is put away with all the window carries, and is
//   neither read nor checked.
//   Only what is actually opaque counts: the image's colour and canvas-group alpha, and the alpha of its picture
//   (a procedural sprite painted at its size, a run-time picture, or the renderer's muted box for an unknown one)
//   where it lies over the glyphs. Images below the text's own object are parts of the label, not covers, and
//   an image that shows the same words itself (a lit rung over the rung's place) loses nothing.
// - Small: capitals drawn under kLeastCapShare of the screen's height (8 px at 720): best fit shrank it, or its
//   canvas is scaled down, past what a player reads;
// - Faint: given the picture behind the texts (the frame drawn without them, the renderer's SetLeaveOutTexts),
//   the contrast of its colour with what lies behind its glyphs is under kLeastContrast (kLeastSmallContrast for
//   a text drawn under kSmallTextPixels). A text drawn with an outline or a shadow is measured against that
//   effect's colour as well, and the better of the two counts: the outline is what it is read against. The label
//   of a control that takes no press now is dimmed on purpose and is not measured.
//   Nor is a text under a wanted overlay (the check's `wanted`): it waits unread until the overlay goes.
// The glyph box of a line runs from just under the baseline to the top of the capitals, so a rect that is taller
// than its text, or a cover that only nicks the space above the capitals, is not a fault.
//
// A check keeps the sprites it painted for its opacity tests, so one instance serves a whole sweep of frames.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
class Text;
class Texture2D;
class PixelCanvas;
struct DrawItem;
}  // namespace Engine

namespace Engine::Testing {

struct LayoutFault {
  enum class Kind { Dropped, BrokenWord, PastBox, OffScreen, Covered, Small, Faint };
  Kind kind = Kind::Dropped;
  std::string textPath;   // the text's object
  std::string text;       // what it should read
  std::string coverPath;  // Covered: the image above it
  std::string detail;     // what is wrong, in numbers

  std::string Describe() const;
};

class LayoutCheck {
 public:
  // Whether a cover over a text is a known, wanted overlay (a banner meant to sit over the table for a moment).
  using Wanted = std::function<bool(const GameObject& text, const GameObject& cover)>;

  LayoutCheck();
  ~LayoutCheck();
  LayoutCheck(const LayoutCheck&) = delete;
  LayoutCheck& operator=(const LayoutCheck&) = delete;

  // The faults of the frame as the last step left it, on a screen of Screen::width() x Screen::height().
  // `behind`: the same frame drawn without its texts, of the screen's size (rows from the top); without it the
  // contrast is not measured.
  std::vector<LayoutFault> Run(const Wanted& wanted = {}, const Texture2D* behind = nullptr);

  // Share of the glyph box an image must hide before it counts as a cover: a nick of one letter's edge is not.
  static constexpr float kCoveredShare = 0.1f;
  // The least height of a text's capitals, as a share of the screen's height.
  static constexpr float kLeastCapShare = 1.0f / 90;
  // The least contrast of a text with what lies behind it, and of a small one (drawn under kSmallTextPixels).
  static constexpr float kLeastContrast = 3.0f, kLeastSmallContrast = 4.5f;
  static constexpr int kSmallTextPixels = 14;
  // Share of the background under a text's glyph boxes that may fall short of the contrast (a star on a plate, a
  // card's edge under a long line) before the text counts as faint.
  static constexpr float kFaintShare = 0.15f;

  // The contrast of two opaque colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
  static float Contrast(Color a, Color b);

 private:
  // The alpha of an image's picture at a point of its rect (0..1, colour not included).
  float PictureAlpha(const std::string& sprite, int width, int height, float u, float v);

  // How much an image darkens or hides the screen at a point (its colour's alpha times its picture's there).
  float ShadeAt(const DrawItem& over, Vector2 point);

  // The screen area of the glyph boxes (local rects of the text `item`) that the image `over` hides.
  float HiddenArea(const DrawItem& item, const std::vector<Rect>& glyphs, const Rect& onScreen, const DrawItem& over);

  std::map<std::tuple<std::string, int, int>, std::unique_ptr<PixelCanvas>> painted_;
};

}  // namespace Engine::Testing
