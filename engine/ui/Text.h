#pragma once
// Text: a label. `text` may carry the rich-text tags of RichText.h (when supportRichText); what a player reads
// is PlainText(). With resizeTextForBestFit the size shrinks from resizeTextMaxSize down to resizeTextMinSize
// until the text fits the rect. Texts are not raycast targets unless a scene says so (labels on buttons must
// not steal the button's clicks from a covering test).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font = "DejaVuSans";     // DejaVuSans, DejaVuSansCondensed, DejaVuSerif, DejaVuSansMono
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  std::string PlainText() const;
  TextSettings Settings() const;
  // The same into `into`, whose buffers are kept (a walk that compares every text of every frame).
  void WriteSettings(TextSettings& into) const;
  // The layout in the current rect.
  LaidOutText Layout() const;
  // Width of the text on one line; height wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace Engine
