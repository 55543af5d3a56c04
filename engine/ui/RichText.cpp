/*
 * Splits a tagged string into tokens, pairs opening with closing tags, and then walks the tokens
 * to build spans of uniform style. Pairing has to be complete before the walk, because an opening
 * tag counts as a tag only once its partner is found. Paired tags change the running Style, while
 * plain text and unpaired tags are appended as visible text. Tokens are views into the input and
 * the finished spans own copies, so the input need only live for the duration of the call.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <utility>

namespace Engine {

namespace {

struct NamedColor {
  std::string_view name;
  uint8_t r, g, b;
};
// Names are compared exactly, in lower case: "red" is found and "Red" is not.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"aqua", 0, 255, 255},     {"black", 0, 0, 0},          {"blue", 0, 0, 255},       {"brown", 165, 42, 42},
    {"cyan", 0, 255, 255},     {"darkblue", 0, 0, 160},     {"fuchsia", 255, 0, 255},  {"green", 0, 128, 0},
    {"grey", 128, 128, 128},   {"gray", 128, 128, 128},     {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},
    {"magenta", 255, 0, 255},  {"maroon", 128, 0, 0},       {"navy", 0, 0, 128},       {"olive", 128, 128, 0},
    {"orange", 255, 165, 0},   {"purple", 128, 0, 128},     {"red", 255, 0, 0},        {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},     {"white", 255, 255, 255},    {"yellow", 255, 255, 0},
}};

enum class TagKind { Bold, Italic, Color, Size };

// One tag or one run of plain text. color and size are filled only for opening tags of those
// kinds, and matched is set later by MatchPairs; raw is kept for tags too, since an unpaired one
// is printed from it.
struct Token {
  bool isTag = false;
  bool closing = false;
  TagKind kind = TagKind::Bold;
  std::string_view raw;          // the whole token as written
  std::optional<Color> color;
  float size = 0;
  bool matched = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strips one pair of equal quotes, single or double. A lone or mismatched quote stays, and the
// value then fails to parse.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> ParseSize(std::string_view v) {
  v = Unquote(v);
  if (v.ends_with("px")) v.remove_suffix(2);
  float size = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  // The number must use up the whole value: "20px" gives 20, but "20abc" is refused. from_chars
  // also reads "inf" and "nan", which the finite test turns away.
  if (ec != std::errc{} || ptr != v.data() + v.size() || !std::isfinite(size) || size <= 0) return std::nullopt;
  return std::min(size, RichText::kMaxSize);
}

// Reads a tag at text[0] == '<'; nothing when it is not one of ours.
std::optional<Token> ReadTag(std::string_view text) {
  // The tag ends at the first '>'. In "<a <b>" the body read from the first '<' is "a <b", which
  // is no known name, so Tokenize moves on and still finds "<b>" at the second '<'.
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  Token t;
  t.isTag = true;
  t.raw = text.substr(0, end + 1);
  std::string_view body = text.substr(1, end - 1);
  if (body.starts_with('/')) {
    t.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body, value;
  if (const size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
  }
  if (name == "b") t.kind = TagKind::Bold;
  else if (name == "i") t.kind = TagKind::Italic;
  else if (name == "color") t.kind = TagKind::Color;
  else if (name == "size") t.kind = TagKind::Size;
  else return std::nullopt;
  const bool takesValue = t.kind == TagKind::Color || t.kind == TagKind::Size;
  // Closing tags and <b>, <i> carry no value, not even an empty one.
  const bool hasValue = body.find('=') != std::string_view::npos;
  // So "</color=red>" and "<b=>" come back as no tag and remain text.
  if (t.closing || !takesValue) return hasValue ? std::nullopt : std::optional(t);
  if (t.kind == TagKind::Color) {
    t.color = RichText::ParseColor(value);
    if (!t.color) return std::nullopt;
  } else {
    auto size = ParseSize(value);
    if (!size) return std::nullopt;
    t.size = *size;
  }
  return t;
}

// Cuts the text into tokens that, joined in order, give back the input exactly. Text before a tag
// is flushed only when ReadTag accepts the tag, so a stray '<' stays inside the surrounding run.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo <= textStart) return;
    Token t;
    t.raw = text.substr(textStart, upTo - textStart);
    tokens.push_back(t);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    if (auto tag = ReadTag(text.substr(i))) {
      flushText(i);
      tokens.push_back(*tag);
      // The loop's own ++i adds the last step, so scanning resumes just after the '>'.
      i += tag->raw.size() - 1;
      textStart = i + 1;
    }
  }
  flushText(text.size());
  return tokens;
}

// A closing tag pairs with the nearest open tag of its kind; everything left unpaired is shown as text.
void MatchPairs(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag) continue;
    if (!t.closing) {
      open.push_back(i);
      continue;
    }
    // Searching backwards past other kinds lets tags overlap: in "<b>x<i>y</b>z</i>" the "</b>"
    // skips the open italic and pairs with the bold, and the italic still finds its own partner.
    for (size_t k = open.size(); k-- > 0;) {
      if (tokens[open[k]].kind == t.kind) {
        tokens[open[k]].matched = true;
        t.matched = true;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
        break;
      }
    }
  }
}

// The style in force during the walk. Colours and sizes are stacks, so closing an inner one brings
// back the outer value; bold and italic need only a depth.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
};

// An unset colour or size equals only another unset one. A colour given by a tag is therefore
// never merged with text that has none.
bool SameStyle(const RichSpan& span, const Style& s) {
  const bool sameColor = s.colors.empty() ? !span.color : (span.color && *span.color == s.colors.back());
  const bool sameSize = s.sizes.empty() ? !span.size : (span.size && *span.size == s.sizes.back());
  return sameColor && sameSize && span.bold == (s.bold > 0) && span.italic == (s.italic > 0);
}

void Append(std::vector<RichSpan>& spans, std::string_view text, const Style& s) {
  if (text.empty()) return;
  // Merging keeps neighbouring spans different in style. An unpaired tag is a token of its own, so
  // "1 </b> 2" arrives as three pieces and leaves as one span.
  if (!spans.empty() && SameStyle(spans.back(), s)) {
    spans.back().text.append(text);
    return;
  }
  RichSpan span;
  span.text = std::string(text);
  if (!s.colors.empty()) span.color = s.colors.back();
  if (!s.sizes.empty()) span.size = s.sizes.back();
  span.bold = s.bold > 0;
  span.italic = s.italic > 0;
  spans.push_back(std::move(span));
}

// Removes the innermost value of the tag's kind that this closing tag's opening pushed. Kinds nest
// independently, so closing a colour never touches a size.
void Apply(Style& s, const Token& t) {
  // Only matched tags get here, and within one kind the pairs nest properly, so the top of the
  // stack is the value pushed by this closing tag's partner.
  const int step = t.closing ? -1 : 1;
  switch (t.kind) {
    case TagKind::Bold: s.bold += step; break;
    case TagKind::Italic: s.italic += step; break;
    case TagKind::Color:
      if (t.closing) { if (!s.colors.empty()) s.colors.pop_back(); }
      else s.colors.push_back(*t.color);
      break;
    case TagKind::Size:
      if (t.closing) { if (!s.sizes.empty()) s.sizes.pop_back(); }
      else s.sizes.push_back(t.size);
      break;
  }
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
  constexpr std::string_view kZeroWidthSpace = "\u200B";
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Control characters (C0 but the line break, DEL, and C1, which UTF-8 writes as C2 80..C2 9F) have no glyph:
    // an escape sequence in a name would be drawn as boxes.
    if ((c < 0x20 && c != '\n') || c == 0x7F) continue;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    escaped += text[i];
    // "<b>" becomes '<', the zero-width space, then "b>"; ReadTag sees a name that starts with the
    // space and refuses it. Escaping the same text twice inserts a second space.
    if (c == '<') escaped += kZeroWidthSpace;
  }
  return escaped;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Unquote(value);
  if (value.starts_with('#')) {
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8 && value.size() != 3 && value.size() != 4) return std::nullopt;
    // Alpha starts at 255, so the forms with three channels come out opaque.
    std::array<int, 4> channels = {255, 255, 255, 255};
    const bool shortForm = value.size() <= 4;
    const size_t count = shortForm ? value.size() : value.size() / 2;
    for (size_t i = 0; i < count; ++i) {
      if (shortForm) {
        const int h = HexDigit(value[i]);
        if (h < 0) return std::nullopt;
        // Times 17 repeats the digit: f gives 255 and 8 gives 136, which is 0x88. "#f80" is thus
        // 255, 136, 0 and reads the same as "#ff8800".
        channels[i] = h * 17;
      } else {
        const int hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = hi * 16 + lo;
      }
    }
    return Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                            static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
  }
  for (const NamedColor& c : kNamedColors)
    if (c.name == value) return Color::FromBytes(c.r, c.g, c.b);
  return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  MatchPairs(tokens);
  std::vector<RichSpan> spans;
  Style style;
  for (const Token& t : tokens) {
    if (t.isTag && t.matched) Apply(style, t);
    else Append(spans, t.raw, style);
  }
  return spans;
}

// Goes through Parse so that it drops exactly the tags that would take effect: "<b>x</b>" gives
// "x", but "<b>x" keeps its unpaired tag.
std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const RichSpan& span : Parse(text)) out += span.text;
  return out;
}

}  // namespace Engine
