// Names as the backend writes them (HTML text) decoded back to what the player typed: references, what is no
// reference, the bound of a shown name, and the texts that made the old decoder quadratic.
#include <gtest/gtest.h>

#include <string>

#include "backend/HtmlText.h"

namespace {

using Common::Core::API::HtmlText;

TEST(HtmlTextTest, ReferencesDecodeAndAnythingElseStaysAsWritten) {
  struct Case {
    const char* what;
    std::string text;
    std::string decoded;
  };
  const Case cases[] = {
      {"named", "Jack &amp; Jill &lt;3 &quot;ok&quot; &apos;&gt;", "Jack & Jill <3 \"ok\" '>"},
      {"decimal and hex", "caf&#233; &#x1F0A1;", "caf\xC3\xA9 \xF0\x9F\x82\xA1"},
      {"unknown name", "&bogus;", "&bogus;"},
      {"no semicolon", "fish & chips", "fish & chips"},
      {"a lone ampersand at the end", "a&", "a&"},
      {"a semicolon too far for a reference", "&abcdefghijklmn;", "&abcdefghijklmn;"},
      {"a surrogate is no character", "&#xD800;", "&#xD800;"},
      {"past the last plane", "&#x110000;", "&#x110000;"},
      {"a reference right after an unmatched one", "&&amp;", "&&"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText::Decode(c.text), c.decoded) << c.what;
}

TEST(HtmlTextTest, AShownNameIsBoundedAndNeverCutInsideACharacter) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string exact(HtmlText::kShownNameCodePoints, 'a');
  EXPECT_EQ(HtmlText::DecodeName(exact), exact);
  EXPECT_EQ(HtmlText::DecodeName(exact + "b"), std::string(HtmlText::kShownNameCodePoints - 1, 'a') + ellipsis);
  // Two-byte characters and references count as one character each.
  std::string accents;
  for (size_t i = 0; i < 40; ++i) accents += i % 2 ? "\xC3\xA9" : "&amp;";
  const std::string shown = HtmlText::DecodeName(accents);
  std::string expected;
  for (size_t i = 0; i < HtmlText::kShownNameCodePoints - 1; ++i) expected += i % 2 ? "\xC3\xA9" : "&";
  EXPECT_EQ(shown, expected + ellipsis);
}

TEST(HtmlTextTest, LongTextsOfAmpersandsDecodeWhole) {
  // 500 KB of "&" once searched the rest of the text for ";" from every one of them (5 s in the hub).
  const std::string ampersands(500'000, '&');
  EXPECT_EQ(HtmlText::Decode(ampersands), ampersands);
  EXPECT_EQ(HtmlText::Decode(ampersands + ";"), ampersands + ";");
  EXPECT_EQ(HtmlText::DecodeName(ampersands).size(), HtmlText::kShownNameCodePoints - 1 + 3);
}

}  // namespace
