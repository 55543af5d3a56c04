/*
 * Turns a string into positioned runs of glyphs in stages: styled spans, then tokens, raw lines,
 * and lines of merged runs stacked downwards. LayoutAtSize drives these stages for one font size.
 * Layout calls it repeatedly when best fit has to search for a size, then once more for the
 * result, which it aligns in the rect. PreferredSize uses the same stages but skips best fit,
 * truncation and alignment. No state is kept between calls, and widths come from the FontMetrics
 * passed in.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

constexpr float kFitSlack = 0.5f;   // layouts within half a unit of the rect still fit (rounding of sizes)

// A stretch of text in one font and colour with its measured width. The colour is final: the
// label's alpha is already multiplied in.
struct Piece {
  std::string text;
  FontFace font;
  Color color;
  float width = 0;
};

// Holds several pieces when the style changes inside the word; width is the sum of theirs. A
// Spaces token uses the same struct for its blanks.
struct Word {
  std::vector<Piece> pieces;
  float width = 0;
};

// One source token: a word, the spaces before it, or a line break.
struct Token {
  enum class Kind { Word, Spaces, Break } kind;
  Word word;
};

// Plain text becomes one unstyled span, so the later stages need no second path. Empty plain text
// gives no span, which LayoutAtSize answers with a layout of no lines.
std::vector<RichSpan> SpansOf(std::string_view text, bool rich) {
  if (rich) return RichText::Parse(text);
  if (text.empty()) return {};
  RichSpan span;
  span.text = std::string(text);
  return {span};
}

FontFace SpecOf(const RichSpan& span, const TextSettings& s, int size) {
  FontFace f;
  f.family = s.font;
  // A size from a tag wins over `size` and is rounded to the nearest whole number, at least 1:
  // 17.6 becomes 18. Best fit varies only `size`, so it does not shrink such a span.
  f.size = span.size ? std::max(1, static_cast<int>(*span.size + 0.5f)) : size;
  // Tags add to the label's own style and cannot take it away: in a bold label every span is bold.
  f.bold = span.bold || s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
  f.italic = span.italic || s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
  return f;
}

// Cuts the spans into the longest stretches of blanks or of other characters. A stretch that
// continues in the next span joins the token before it, so "cre" followed by a bold "dit" is one
// Word with two pieces and is wrapped as a whole.
std::vector<Token> Tokenize(const std::vector<RichSpan>& spans, const TextSettings& s, int size,
                            const FontMetrics& m) {
  std::vector<Token> tokens;
  auto push = [&](Token::Kind kind, std::string_view text, const FontFace& font, Color color) {
    // Each newline is a token of its own and is not merged, so "a\n\nb" gives two breaks and keeps
    // the empty line between them.
    if (kind == Token::Kind::Break) {
      tokens.push_back({kind, {}});
      return;
    }
    // Style changes inside a word keep it one word.
    if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
    Word& w = tokens.back().word;
    Piece p{std::string(text), font, color, m.Advance(text, font)};
    w.width += p.width;
    w.pieces.push_back(std::move(p));
  };
  for (const RichSpan& span : spans) {
    const FontFace font = SpecOf(span, s, size);
    // A tag colour replaces the text colour but keeps its alpha, so fading a label fades its tagged words too.
    const Color color = span.color ? span.color->WithAlpha(span.color->a * s.color.a) : s.color;
    const std::string& t = span.text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        push(Token::Kind::Break, {}, font, color);
        ++i;
        continue;
      }
      const bool space = t[i] == ' ' || t[i] == '\t';
      // The character at i matches its own kind, so j ends past i and the outer loop moves on.
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
      if (space) {
        // A tab is blank space like any other: the fonts draw no glyph for it, only a box.
        std::string blank(t, i, j - i);
        std::replace(blank.begin(), blank.end(), '\t', ' ');
        push(Token::Kind::Spaces, blank, font, color);
      } else {
        push(Token::Kind::Word, std::string_view(t).substr(i, j - i), font, color);
      }
      i = j;
    }
  }
  return tokens;
}

// Lines as lists of pieces, before runs are merged and placed.
struct RawLine {
  std::vector<Piece> pieces;
  float width = 0;          // without trailing spaces
  // Blanks met since the last word. They become pieces only when another word follows on this
  // line, so spaces at a line's end count neither for its width nor for its alignment.
  std::vector<Piece> pendingSpaces;
};

void AddPiece(RawLine& line, Piece p) {
  line.width += p.width;
  line.pieces.push_back(std::move(p));
}

// Splits a word too wide for any line at code points.
void BreakLongWord(const Word& word, float maxWidth, std::vector<RawLine>& lines, const FontMetrics& m) {
  for (const Piece& piece : word.pieces) {
    size_t i = 0;
    const std::string& t = piece.text;
    while (i < t.size()) {
      // Limited to the bytes left, so a code point cut short at the end of the string stays within
      // it.
      const size_t len = std::min(Utf8::CodePointLength(static_cast<unsigned char>(t[i])), t.size() - i);
      Piece ch{t.substr(i, len), piece.font, piece.color, 0};
      ch.width = m.Advance(ch.text, ch.font);
      RawLine& line = lines.back();
      // An empty line takes a character however wide it is, so a very narrow rect gives one
      // character a line rather than empty lines. `line` is not used after emplace_back, which may
      // move the vector's elements.
      if (!line.pieces.empty() && line.width + ch.width > maxWidth + kFitSlack) lines.emplace_back();
      AddPiece(lines.back(), std::move(ch));
      i += len;
    }
  }
}

// Starts with one line, so the result is never empty. Without `wrap` only Break tokens start new
// lines. splitWord is only ever set to true; the caller has to clear it first.
std::vector<RawLine> BreakLines(const std::vector<Token>& tokens, bool wrap, float maxWidth, const FontMetrics& m,
                                bool* splitWord = nullptr) {
  std::vector<RawLine> lines(1);
  for (const Token& tok : tokens) {
    switch (tok.kind) {
      case Token::Kind::Break: lines.emplace_back(); break;
      case Token::Kind::Spaces:
        for (const Piece& p : tok.word.pieces) lines.back().pendingSpaces.push_back(p);
        break;
      case Token::Kind::Word: {
        RawLine& line = lines.back();
        float spaces = 0;
        for (const Piece& p : line.pendingSpaces) spaces += p.width;
        // With maxWidth 100, a line of 60 and a space of 5, a word of 35 stays (100 is within
        // 100.5) and a word of 36 goes to the next line. The first word of a line is not moved,
        // since a new line would give it no more room.
        if (wrap && !line.pieces.empty() && line.width + spaces + tok.word.width > maxWidth + kFitSlack) {
          lines.emplace_back();
        } else {
          // Leading spaces of a line are kept (designers indent with them); spaces at a wrap are dropped.
          for (Piece& p : line.pendingSpaces) AddPiece(line, std::move(p));
        }
        // Uses lines.back() because `line` may dangle after the emplace_back above.
        lines.back().pendingSpaces.clear();
        // A word this wide has already been given a new line unless its line was still empty, so
        // the split starts at the left edge or after the indent.
        if (wrap && tok.word.width > maxWidth + kFitSlack) {
          if (splitWord != nullptr) *splitWord = true;
          BreakLongWord(tok.word, maxWidth, lines, m);
        } else {
          for (const Piece& p : tok.word.pieces) AddPiece(lines.back(), p);
        }
        break;
      }
    }
  }
  return lines;
}

// Joins neighbouring pieces of equal font and colour into one run, so a plain line ends up as a
// single run although it was built word by word.
TextLine MakeLine(RawLine&& raw, const FontFace& baseFont, float lineSpacing, const FontMetrics& m) {
  TextLine line;
  float x = 0;
  for (Piece& p : raw.pieces) {
    if (!line.runs.empty() && line.runs.back().font == p.font && line.runs.back().color == p.color) {
      GlyphRun& run = line.runs.back();
      run.text += p.text;
      // The joined text is measured anew instead of adding up the pieces, so the width belongs to
      // the string as it is stored; x then restarts from the run's own start.
      run.width = m.Advance(run.text, run.font);
      x = run.x + run.width;
      continue;
    }
    GlyphRun run{std::move(p.text), p.font, p.color, x, p.width, m.Ascent(p.font)};
    x += run.width;
    line.runs.push_back(std::move(run));
  }
  line.width = x;
  float height = 0, ascent = 0;
  for (const GlyphRun& run : line.runs) {
    height = std::max(height, m.LineHeight(run.font) * lineSpacing);
    ascent = std::max(ascent, run.ascent);
  }
  // An empty line has no run to take a height from. The base font supplies it, so blank lines keep
  // their space.
  if (line.runs.empty()) {
    height = m.LineHeight(baseFont) * lineSpacing;
    ascent = m.Ascent(baseFont);
  }
  line.height = height;
  line.ascent = ascent;
  return line;
}

LaidOutText LayoutAtSize(std::string_view text, const TextSettings& s, int size, Vector2 rect, bool truncate,
                         const FontMetrics& m, bool* splitWord = nullptr) {
  LaidOutText out;
  out.fontSize = size;
  const auto spans = SpansOf(text, s.richText);
  // No text means no lines and zero width and height, but fontSize is still reported.
  if (spans.empty()) return out;
  FontFace base;
  base.family = s.font;
  base.size = size;
  const auto tokens = Tokenize(spans, s, size, m);
  auto raw = BreakLines(tokens, s.wrap, rect.x, m, splitWord);
  float y = 0;
  for (RawLine& r : raw) {
    TextLine line = MakeLine(std::move(r), base, s.lineSpacing, m);
    if (truncate && y + line.height > rect.y + kFitSlack) break;
    line.y = y;
    y += line.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  }
  out.height = y;
  return out;
}

bool Fits(const LaidOutText& t, Vector2 rect) {
  return t.height <= rect.y + kFitSlack && t.width <= rect.x + kFitSlack;
}

// Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1 and row
// 2. The offsets are added to the present positions, so a layout must be aligned only once.
void Align(LaidOutText& t, TextAnchor anchor, Vector2 rect) {
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  // Row 0, 1 or 2 takes none, half or all of the free height: a block of 40 in a rect of 100 moves
  // down by 0, 30 or 60. A block taller than the rect gets a negative offset, so centred text
  // sticks out equally above and below.
  const float blockOffset = (rect.y - t.height) * 0.5f * static_cast<float>(row);
  for (TextLine& line : t.lines) {
    const float dx = (rect.x - line.width) * 0.5f * static_cast<float>(column);
    for (GlyphRun& run : line.runs) run.x += dx;
    line.y += blockOffset;
  }
}

}  // namespace

LaidOutText TextLayout::Layout(std::string_view text, const TextSettings& s, Vector2 rect, const FontMetrics& m) {
  int size = std::max(1, s.fontSize);
  if (s.bestFit) {
    // The largest size in [minSize, maxSize] whose whole text fits without a word split over two lines (a label
    // that shrinks must not read "CREDIT/S"); the smallest when none does.
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
    // The answer when nothing fits. A minimum above the maximum is lowered to it, and bounds below
    // 1 are raised to 1.
    size = lo;
    // Binary search, which counts on smaller sizes fitting wherever a larger one does. For 10 to
    // 40 it tries 25; if that fits it tries 33, and if that fails it goes on between 26 and 32.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      bool split = false;
      // Laid out without truncation, because dropped lines would make any size seem to fit in
      // height.
      if (Fits(LayoutAtSize(text, s, mid, rect, false, m, &split), rect) && !split) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  LaidOutText out = LayoutAtSize(text, s, size, rect, s.truncate, m);
  Align(out, s.alignment, rect);
  return out;
}

Vector2 TextLayout::PreferredSize(std::string_view text, const TextSettings& s, float wrapWidth,
                                  const FontMetrics& m) {
  const int size = std::max(1, s.fontSize);
  TextSettings unwrapped = s;
  unwrapped.wrap = false;
  unwrapped.bestFit = false;
  // With wrapping and truncation both off the rect is not consulted, so zeros will do.
  const LaidOutText line = LayoutAtSize(text, unwrapped, size, {0, 0}, false, m);
  // Without wrapping, the unwrapped layout gives the height too.
  if (!s.wrap || wrapWidth <= 0) return {line.width, line.height};
  TextSettings wrapped = unwrapped;
  wrapped.wrap = true;
  // The width remains that of the unwrapped text; wrapping changes only the height.
  return {line.width, LayoutAtSize(text, wrapped, size, {wrapWidth, 0}, false, m).height};
}

}  // namespace Engine
