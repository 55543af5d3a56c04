/*
 * Gathers a label's fields into a TextSettings and hands them to TextLayout, which does all the
 * measuring. Layout and both preferred sizes go through Settings(), so they measure the same text
 * in the same style.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Engine {

std::string Text::PlainText() const { return supportRichText ? RichText::Strip(text) : text; }

TextSettings Text::Settings() const {
  TextSettings s;
  WriteSettings(s);
  return s;
}

// Sets every member of TextSettings, so nothing from an earlier use of `s` survives. A member
// added there needs a line here, or a reused object keeps a stale value.
void Text::WriteSettings(TextSettings& s) const {
  s.font = font;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.color = color;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
}

LaidOutText Text::Layout() const { return TextLayout::Layout(text, Settings(), rectTransform()->rect().size()); }

// A wrap width of 0 asks for the unwrapped measure.
float Text::preferredWidth() const { return TextLayout::PreferredSize(text, Settings(), 0).x; }

// Depends on the rect's current width, so the width must be settled first. Best fit plays no part:
// PreferredSize measures at fontSize.
float Text::preferredHeight() const {
  return TextLayout::PreferredSize(text, Settings(), rectTransform()->rect().width).y;
}

}  // namespace Engine
