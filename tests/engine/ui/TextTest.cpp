// Rich-text tags and text layout (wrapping, alignment, best fit), measured with the fixed headless metrics.
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace Engine;

namespace {

TEST(RichText, StripShowsWhatAPlayerReads) {
  struct Case {
    const char* text;
    const char* plain;
  };
  const Case cases[] = {
      {"Hello <color=yellow>Ann</color>", "Hello Ann"},
      {"<b>JACKS</b> or <i>Better</i>", "JACKS or Better"},
      {"<size=40><color=#FF0000AA>BIG</color></size> win", "BIG win"},
      {"Players Club: <color=yellow>1,234</color>", "Players Club: 1,234"},
      {"<b>unclosed", "<b>unclosed"},                 // no partner: shown as written
      {"stray </i> close", "stray </i> close"},
      {"<color=nocolor>x</color>", "<color=nocolor>x</color>"},   // a value that does not parse is no tag
      {"<size=abc>x</size>", "<size=abc>x</size>"},
      {"<size=nan>x</size>", "<size=nan>x</size>"},
      {"<size=inf>x</size>", "<size=inf>x</size>"},
      {"a < b > c", "a < b > c"},
      {"<b><i>both</i></b>", "both"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
}

TEST(RichText, SpansCarryTheirStyle) {
  const auto spans = RichText::Parse("Hello <color=yellow><b>Ann</b></color>, <size=30>win</size>");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "Hello ");
  EXPECT_FALSE(spans[0].color.has_value());
  EXPECT_EQ(spans[1].text, "Ann");
  EXPECT_EQ(spans[1].color, Color(1, 1, 0, 1));
  EXPECT_TRUE(spans[1].bold);
  EXPECT_EQ(spans[2].text, ", ");
  EXPECT_FALSE(spans[2].bold);
  EXPECT_EQ(spans[3].size, 30.0f);
  EXPECT_EQ(RichText::Parse("<size=1e30>huge</size>")[0].size, RichText::kMaxSize);
}

TEST(RichText, EscapedTextShowsItsTagsAsWritten) {
  constexpr std::string_view kZeroWidthSpace = "\u200B";
  auto withoutMarks = [&](std::string text) {
    for (size_t at; (at = text.find(kZeroWidthSpace)) != std::string::npos;) text.erase(at, kZeroWidthSpace.size());
    return text;
  };
  for (const char* outside : {"<b>bold</b>", "<color=red>x</color> <size=300>big</size>", "a < b > c", "<<b>>x</b>", "plain"}) {
    SCOPED_TRACE(outside);
    const std::string escaped = RichText::Escape(outside);
    const auto spans = RichText::Parse("<i>" + escaped + "</i>");
    ASSERT_EQ(spans.size(), 1u);  // one style throughout: none of the text's own tags took
    EXPECT_TRUE(spans[0].italic);
    EXPECT_FALSE(spans[0].bold);
    EXPECT_FALSE(spans[0].color || spans[0].size);
    EXPECT_EQ(withoutMarks(spans[0].text), outside);
  }
}

// A server's display name carried escape sequences into the header, drawn as boxes: control characters go, the
// rest of the text (its line breaks, its other languages) stays.
TEST(RichText, EscapedTextLosesItsControlCharacters) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\x1b[31mRed\x1b[0m", "[31mRed[0m"},
      {std::string_view("A\0B\x07\tC\x7f", 7), "ABC"},
      {"two\nlines\r\n", "two\nlines\n"},
      {"C1 \xc2\x9b" "2J and \xc2\x85next", "C1 2J and next"},
      {"Zo\xc3\xab \xc2\xa9 \xe2\x82\xac", "Zo\xc3\xab \xc2\xa9 \xe2\x82\xac"},  // e-umlaut, the copyright sign, the euro
  };
  for (const auto& [outside, shown] : cases) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(RichText::Escape(outside), shown);
  }
}

TEST(RichText, Colours) {
  EXPECT_EQ(RichText::ParseColor("#00FF00"), Color(0, 1, 0, 1));
  EXPECT_EQ(RichText::ParseColor("#ff000080"), Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(RichText::ParseColor("grey"), Color::FromBytes(128, 128, 128));
  EXPECT_EQ(RichText::ParseColor("\"red\""), Color(1, 0, 0, 1));
  EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
  EXPECT_FALSE(RichText::ParseColor("mauve").has_value());
}

// With the headless metrics a 20-point "W" is 18 units wide and a space 6.4.
TextSettings Settings(int size = 20) {
  TextSettings s;
  s.fontSize = size;
  return s;
}

TEST(TextLayout, WrapsAtWordsAndBreaksWordsTooLongForALine) {
  const LaidOutText t = TextLayout::Layout("WW WW WW", Settings(), {80, 200});
  ASSERT_EQ(t.lines.size(), 2u);   // "WW WW" is 78.4 wide; the third word wraps
  EXPECT_EQ(t.lines[0].runs[0].text, "WW WW");
  EXPECT_EQ(t.lines[1].runs[0].text, "WW");
  const LaidOutText broken = TextLayout::Layout("WWWWWWWWWW", Settings(), {50, 200});
  EXPECT_EQ(broken.lines.size(), 5u);   // two Ws per line (54 > 50 for three)
  const LaidOutText hard = TextLayout::Layout("a\n\nb", Settings(), {500, 200});
  EXPECT_EQ(hard.lines.size(), 3u);
}

TEST(TextLayout, AlignsLinesAndTheBlock) {
  TextSettings s = Settings();
  s.alignment = TextAnchor::MiddleCenter;
  const LaidOutText t = TextLayout::Layout("WW", s, {100, 100});
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_FLOAT_EQ(t.lines[0].runs[0].x, 32);                     // (100 - 36) / 2
  EXPECT_FLOAT_EQ(t.lines[0].y, (100 - 23.4f) / 2);               // one 23.4-high line, centred
  s.alignment = TextAnchor::LowerRight;
  const LaidOutText r = TextLayout::Layout("WW", s, {100, 100});
  EXPECT_FLOAT_EQ(r.lines[0].runs[0].x, 64);
  EXPECT_FLOAT_EQ(r.lines[0].y, 100 - 23.4f);
}

TEST(TextLayout, TruncatesLinesThatDoNotFit) {
  const LaidOutText t = TextLayout::Layout("a\nb\nc", Settings(), {100, 50});
  EXPECT_EQ(t.lines.size(), 2u);
  TextSettings overflow = Settings();
  overflow.truncate = false;
  EXPECT_EQ(TextLayout::Layout("a\nb\nc", overflow, {100, 50}).lines.size(), 3u);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  TextSettings s = Settings(40);
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 40;
  s.wrap = false;
  // "WWWWW" is 4.5 em: at most 100 / 4.5 = 22 points wide in a 100-wide rect.
  EXPECT_EQ(TextLayout::Layout("WWWWW", s, {100, 100}).fontSize, 22);
  // Nothing fits: the smallest size.
  EXPECT_EQ(TextLayout::Layout("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", s, {100, 100}).fontSize, 10);
  // Rich text keeps its runs and colours through the fit.
  const LaidOutText rich = TextLayout::Layout("<color=red>WW</color>WWW", s, {100, 100});
  ASSERT_EQ(rich.lines.size(), 1u);
  ASSERT_EQ(rich.lines[0].runs.size(), 2u);
  EXPECT_EQ(rich.lines[0].runs[0].color, Color(1, 0, 0, 1));
}

TEST(TextLayout, TagColoursKeepTheTextsAlpha) {
  TextSettings s = Settings();
  s.color = Color(1, 1, 1, 0.5f);
  const LaidOutText t = TextLayout::Layout("<color=#00FF00>x</color>y", s, {200, 100});
  ASSERT_EQ(t.lines[0].runs.size(), 2u);
  EXPECT_EQ(t.lines[0].runs[0].color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(t.lines[0].runs[1].color, Color(1, 1, 1, 0.5f));
}

TEST(TextLayout, PreferredSize) {
  const Vector2 size = TextLayout::PreferredSize("WW WW WW", Settings(), 80);
  EXPECT_FLOAT_EQ(size.x, 18 * 6 + 6.4f * 2);
  EXPECT_FLOAT_EQ(size.y, 2 * 23.4f);
}

}  // namespace
