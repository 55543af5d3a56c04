#pragma once
// LayoutCheck: what a player cannot read on the frame as it stands. It walks the frame's draw list (the order the
// renderer draws and the raycast hits) and, for every visible text, lays it out as the renderer does (TextLayout
// with the font metrics in force: install the real fonts' metrics first, or the answer is the approximate
// model's) and reports:
// - Dropped: characters the layout leaves out (a line truncated away, best fit at its smallest size still too big);
// - BrokenWord: a word split over two lines because it is wider than the box;
// - PastBox: glyphs outside the text's box (horizontal or vertical overflow modes);
// - OffScreen: glyphs outside the screen of an unmasked text;
// - PastPlate: a letter of the text stands off the plate it is written on (the image of the nearest object above
//   the text that draws one: a pill, a button, a panel), by more than kOffPlateShare of its box, where the plate's
//   picture is see-through: past a pill's round end, past a button's edge.
// - Covered: an image drawn above the text (a button, a panel, a card, a plate, an opaque picture) hides part of
//   its glyphs, whatever the image's size: kCoveredShare of the whole text, or most (kLetterShare) of any one of
//   its letters, since a word with a letter gone reads wrong however long it is. Only a window that takes the input over the whole screen (an image hit
//   by raycasts that spans the screen, or the whole stage of a table's canvas fitted into a frame or a wider
//   screen: a pop-up's backdrop, the side menu's, the loading screen, the pays window's shade) puts away what lies
//   under it: those texts are neither read nor checked, since the player can reach nothing under it and looks at
//   the window. A panel short of that hides what it lies over, be it a band over the pays or a bonus screen.
//   Only what is actually opaque counts: the image's colour and canvas-group alpha, and the alpha of its picture
//   (a procedural sprite painted at its size, a run-time picture, or the renderer's muted box for an unknown one)
//   where it lies over the glyphs. Images below the text's own object are parts of the label, not covers, and
//   an image that shows the same words itself (a lit rung over the rung's place) loses nothing.
// - Overlaps: another text's glyphs run into this one's (both named: the text drawn first, coverPath the other),
//   at any alpha the renderer draws, so two labels that print into each other, or a faded button's label over a
//   pays row, are found; so are two texts side by side on one line with less than a word's space between them (a
//   count against the name beside it reads "12Jacks or Better"). A copy of the same words over the same place (a
//   lit rung's label) is not a fault, nor is a text on an image that already covers this one (the cover is the
//   fault), nor a meter drawn a digit to a text.
// - Small: capitals drawn under kLeastCapShare of the screen's height (8 px at 720): best fit shrank it, or its
//   canvas is scaled down, past what a player reads;
// - Faint: given the picture behind the texts (the frame drawn without them, the renderer's SetLeaveOutTexts),
//   the contrast of its fill with what lies behind its glyphs is under kLeastContrast (kLeastSmallContrast for
//   a text drawn under kSmallTextPixels). A shadow is a copy moved one way: it lies beside the glyphs on two sides
//   at most and helps no stroke that runs along it, so it is not measured. An outline of at least a pixel on the
//   screen on every side is what the fill is read against: the better of the two counts. The label of a control
//   that takes no press now is dimmed on purpose and is not measured.
//   Beside a wanted overlay (the check's `wanted`) only what stays in sight is measured; a text mostly under
//   wanted overlays waits unread until they go, and is measured neither for size nor for contrast.
// Cards (faces, jokers, blanks and backs, by their pictures' names) and whatever the caller marks as content (a
// keno board's numbers) are content no other drawing may cover: an image (even a translucent plate) or a text
// drawn over kCoveredShare of one is a Covered fault of the card (its path, its picture's name as the text),
// unless `wanted` says the design puts that cover there. What is drawn on a card's own object or under it is the
// card's, and so is a picture of a card laid on its place (its face dealt over its back) with what is drawn on
// that picture. Only the part of a card in sight counts: what its masks cut away is neither shown nor covered.
// A face's top-left corner index (rank over suit) is what a player reads the card by: a cover that clouds
// kIndexShare of it is a Covered fault of the card, even where `wanted` lets a cover no larger than the card (a
// tag, a badge, a mark) lie over it; a wanted screen that comes over the cards may hide them, index and all.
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
  enum class Kind { Dropped, BrokenWord, PastBox, OffScreen, Covered, Small, Faint, Overlaps, PastPlate };
  Kind kind = Kind::Dropped;
  std::string textPath;   // the text's object (a card's, for content covered)
  std::string text;       // what it should read (a card's picture name)
  std::string coverPath;  // Covered: the image or text above it; Overlaps: the other text
  std::string detail;     // what is wrong, in numbers

  std::string Describe() const;
};

class LayoutCheck {
 public:
  // Whether a cover over a text or a card is a known, wanted overlay (a banner meant to sit over the table for a
  // moment, a HELD tag over its card's top edge).
  using Wanted = std::function<bool(const GameObject& covered, const GameObject& cover)>;
  // Whether an object's image is content no other drawing may cover, beside the cards the check knows itself.
  using Content = std::function<bool(const GameObject& object)>;

  LayoutCheck();
  ~LayoutCheck();
  LayoutCheck(const LayoutCheck&) = delete;
  LayoutCheck& operator=(const LayoutCheck&) = delete;

  // The faults of the frame as the last step left it, on a screen of Screen::width() x Screen::height().
  // `behind`: the same frame drawn without its texts, of the screen's size (rows from the top); without it the
  // contrast is not measured.
  std::vector<LayoutFault> Run(const Wanted& wanted = {}, const Texture2D* behind = nullptr, const Content& content = {});

  // Share of the glyph box (or of a card) an image must hide before it counts as a cover: a nick of one letter's
  // edge, or of a card's corner, is not.
  static constexpr float kCoveredShare = 0.1f;
  // Share of one letter's box an image may hide before the letter is gone, whatever share of the text it is.
  static constexpr float kLetterShare = 0.5f;
  // Share of one letter's box that may stand off its plate (past a pill's round end) before it runs past it.
  static constexpr float kOffPlateShare = 0.25f;
  // Share of a face's corner index a cover may cloud: a pay line may cross it, a HELD tag may not lie over it.
  static constexpr float kIndexShare = 0.25f;
  // The corner index of a face in card units (a card is 100 x 140, y down from its top), as the painter lays it.
  static constexpr float kIndexLeft = 1, kIndexTop = 2, kIndexWidth = 19, kIndexHeight = 34;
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

  // The screen area of the boxes (local rects of `item`: a text's glyph boxes, a card's rect) that the image
  // `over` hides, counting where it is at least `least` opaque.
  float HiddenArea(const DrawItem& item, const std::vector<Rect>& boxes, const Rect& onScreen, const DrawItem& over,
                   float least);
  // The share of each box (a letter, a card's index) in sight that the image hides, sampled over the whole box.
  std::vector<float> HiddenShares(const DrawItem& item, const std::vector<Rect>& boxes, const Rect& onScreen,
                                  const DrawItem& over, float least);
  struct Sample {
    float hidden = 0, seen = 0;   // screen area hidden, and sampled
  };
  // Each box's samples; `whole` samples the whole box in sight, otherwise only where the image lies.
  std::vector<Sample> Sampled(const DrawItem& item, const std::vector<Rect>& boxes, const Rect& onScreen,
                              const DrawItem& over, float least, bool whole);

  std::map<std::tuple<std::string, int, int>, std::unique_ptr<PixelCanvas>> painted_;
};

}  // namespace Engine::Testing
