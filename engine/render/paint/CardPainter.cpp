/*
 * Paints playing cards from shapes and text at whatever pixel size is asked for. Layouts are
 * written for a card of 100 by 140 units, and a scale made per call turns them into pixels. The
 * card's kind picks the painter: back, glow and blank finish at once, small cards have their own
 * layout, and full faces are built up as paper, then figures, then the wild trim. That order
 * matters, since later fills cover earlier ones. Corner and court art is drawn once on a smaller
 * canvas and copied twice, the second time turned.
 */
#include "engine/render/paint/CardPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/paint/Sdf.h"

namespace Engine {

namespace {

constexpr Color kRed = Color::FromBytes(200, 16, 46);
constexpr Color kBlack = Color::FromBytes(27, 27, 31);
constexpr Color kPaperTop = Color::FromBytes(255, 255, 252);
constexpr Color kPaperBottom = Color::FromBytes(242, 240, 232);
constexpr Color kEdge = Color::FromBytes(120, 120, 124);
constexpr Color kGold = Color::FromBytes(232, 186, 64);
constexpr Color kGoldDark = Color::FromBytes(150, 104, 20);
constexpr Color kGoldLight = Color::FromBytes(255, 236, 150);

struct BackColors {
  std::string_view name;
  Color base, line;
};
constexpr std::array<BackColors, 4> kBacks = {{
    {"blue", Color::FromBytes(28, 74, 156), Color::FromBytes(74, 128, 214)},
    {"red", Color::FromBytes(156, 28, 44), Color::FromBytes(214, 82, 96)},
    {"green", Color::FromBytes(26, 104, 58), Color::FromBytes(80, 164, 108)},
    {"black", Color::FromBytes(30, 30, 36), Color::FromBytes(92, 92, 104)},
}};

// Pip centres of 2..10 in card units (x across, y down), standard layouts.
constexpr float L = 30, C = 50, R = 70, T = 28, B = 112, M = 70;
// Evenly 28 apart, with the first and last equal to T and B, so the outer rows line up with those
// of the other ranks.
constexpr float R1 = 28, R2 = 56, R3 = 84, R4 = 112;   // the four side rows of 9 and 10
struct Pip {
  float x, y;
};
// The index is the rank itself, hence the two empty entries for 0 and 1. Clamping keeps the lookup
// inside the table: a negative rank gets no pips and one above 10 gets the ten's layout.
const std::vector<Pip>& PipsOf(int rank) {
  static const std::array<std::vector<Pip>, 11> layouts = {{
      {}, {},
      {{C, T}, {C, B}},
      {{C, T}, {C, M}, {C, B}},
      {{L, T}, {R, T}, {L, B}, {R, B}},
      {{L, T}, {R, T}, {C, M}, {L, B}, {R, B}},
      {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}},
      {{L, T}, {R, T}, {C, 49}, {L, M}, {R, M}, {L, B}, {R, B}},
      {{L, T}, {R, T}, {C, 49}, {L, M}, {R, M}, {C, 91}, {L, B}, {R, B}},
      {{L, R1}, {R, R1}, {L, R2}, {R, R2}, {C, M}, {L, R3}, {R, R3}, {L, R4}, {R, R4}},
      {{L, R1}, {R, R1}, {C, 42}, {L, R2}, {R, R2}, {L, R3}, {R, R3}, {C, 98}, {L, R4}, {R, R4}},
  }};
  return layouts[static_cast<size_t>(std::clamp(rank, 0, 10))];
}

// Callers may pass a t outside 0 to 1, as gradients do where a shape reaches past their span; the
// end colour is used there.
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Card units to pixels.
struct Frame {
  // Pixels per unit across and down, and the smaller of the two. Positions use ux and uy; sizes
  // mostly use s, so that round shapes don't stretch on a card of other proportions.
  float ux, uy, s;
  float X(float x) const { return x * ux; }
  float Y(float y) const { return y * uy; }
};

struct Painter {
  PixelCanvas& canvas;
  Frame f;
  GlyphPainter* glyphs;

  // The inset is in pixels, not card units. It shrinks the corner radius along with the sides, so
  // inset outlines run parallel to the card's edge until the radius reaches its minimum of 1.
  Sdf::Shape Body(float inset = 0) const {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    return Sdf::RoundedBox(w / 2, h / 2, w / 2 - inset, h / 2 - inset, std::max(1.0f, 6 * f.s - inset));
  }

  void Paper() {
    const float h = static_cast<float>(canvas.height());
    canvas.Fill(Body(0.5f), [h](float, float y) { return Mix(kPaperTop, kPaperBottom, y / h); });
    // At least one pixel wide, so a small card keeps its edge: at s = 0.5 the scaled width would
    // be only 0.4.
    canvas.Fill(Sdf::Outline(Body(0.5f), std::max(1.0f, 0.8f * f.s)), kEdge);
  }

  void Text(std::string_view text, float x, float y, float cap, GlyphPainter::Face face, Color color) {
    // Without a glyph painter the text is left out and everything else is still painted.
    if (glyphs) glyphs->DrawText(canvas, text, {f.X(x), f.Y(y)}, cap * f.s, face, color);
  }

  void SuitAt(CardSuit suit, float x, float y, float size, Color color, bool turned = false) {
    const float px = f.X(x), py = f.Y(y), ps = size * f.s;
    canvas.Fill(Sdf::Suit(suit, px, py, ps, turned), color, {px - ps, py - ps, 2 * ps, 2 * ps});
  }
};

Color InkOf(const CardSpriteName& c) { return c.red() ? kRed : kBlack; }

// Rank over suit, in a small canvas that goes in the top-left corner and, turned, in the bottom-right one.
void CornerIndex(Painter& p, const CardSpriteName& c) {
  const Frame& f = p.f;
  const int w = static_cast<int>(std::ceil(f.X(19))), h = static_cast<int>(std::ceil(f.Y(34)));
  PixelCanvas corner(w, h);
  // Uses the card's own scale, so units keep their size; only the origin moves to the small
  // canvas's corner.
  Painter cp{corner, f, p.glyphs};
  const std::string_view rank = CardSpriteName::RankText(c.rank);
  // A two-character rank is set smaller, 10 units instead of 13, and half a unit further left to
  // fit the narrow index.
  const bool ten = rank.size() > 1;
  cp.Text(rank, ten ? 9.5f : 10, 12, ten ? 10 : 13, GlyphPainter::Face::SerifBold, InkOf(c));
  cp.SuitAt(c.suit, 10, 26.5f, 10, InkOf(c));
  p.canvas.Draw(corner, static_cast<int>(f.X(1)), static_cast<int>(f.Y(2)));
  // Subtracts the same truncated margins as the first copy. On a card 200 pixels wide the index is
  // 38 wide, so the copies start at 2 and 160 and both leave 2 pixels outside.
  p.canvas.Draw(corner, p.canvas.width() - w - static_cast<int>(f.X(1)), p.canvas.height() - h - static_cast<int>(f.Y(2)), true);
}

void Pips(Painter& p, const CardSpriteName& c) {
  // Pips below the middle are turned. The extra unit keeps those exactly on the middle row
  // upright: in the eight, y 70 stays upright while 91 and 112 are turned.
  for (const Pip& pip : PipsOf(c.rank)) p.SuitAt(c.suit, pip.x, pip.y, 17, InkOf(c), pip.y > M + 1);
}

void Ace(Painter& p, const CardSpriteName& c) {
  const float size = c.suit == CardSuit::Spades ? 50 : 40;
  if (c.suit == CardSuit::Spades) {
    // The ace of spades gets its traditional flourish: a ring behind the big pip.
    p.canvas.Fill(Sdf::Outline(Sdf::Circle(p.f.X(50), p.f.Y(70), 34 * p.f.s), 1.2f * p.f.s), kBlack.WithAlpha(0.35f));
  }
  p.SuitAt(c.suit, 50, 70, size, InkOf(c));
}

// Takes its centre and width in card units and returns a shape in pixels. The queen's crown is a
// band with a cut-off arch and three balls; the other is a single zigzag polygon.
Sdf::Shape Crown(const Frame& f, float cx, float cy, float w, bool queen) {
  const float x = f.X(cx), y = f.Y(cy), hw = w * f.s / 2, h = w * 0.55f * f.s;
  if (queen) {
    auto band = Sdf::RoundedBox(x, y + h * 0.35f, hw, h * 0.18f, h * 0.1f);
    auto arch = Sdf::Intersection(Sdf::Ellipse(x, y + h * 0.35f, hw * 0.9f, h * 0.8f), Sdf::RoundedBox(x, y, hw, h * 0.4f, 0));
    auto shape = Sdf::Union(band, arch);
    // Comparing with 0 exactly is fine because k comes straight from the literals; the middle ball
    // sits higher than the outer two.
    for (float k : {-0.8f, 0.0f, 0.8f}) shape = Sdf::Union(shape, Sdf::Circle(x + hw * k, y - h * (k == 0 ? 0.55f : 0.25f), h * 0.14f));
    return shape;
  }
  return Sdf::Polygon({{x - hw, y + h * 0.5f}, {x - hw, y - h * 0.3f}, {x - hw * 0.5f, y + h * 0.05f}, {x, y - h * 0.55f},
                       {x + hw * 0.5f, y + h * 0.05f}, {x + hw, y - h * 0.3f}, {x + hw, y + h * 0.5f}});
}

// A court card: a framed picture, double-ended: the top half drawn, then turned for the bottom.
void Court(Painter& p, const CardSpriteName& c) {
  const Frame& f = p.f;
  const Color ink = InkOf(c);
  const Color fills[3] = {Color::FromBytes(214, 228, 247), Color::FromBytes(248, 218, 224), Color::FromBytes(247, 232, 176)};
  // Needs a rank of 11 to 13: 12 reads fills[1].
  const Color fill = fills[c.rank - 11];
  const float x0 = f.X(19), y0 = f.Y(15), x1 = f.X(81), y1 = f.Y(125);
  auto frame = Sdf::RoundedBox((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 3 * f.s);
  // Full colour on the middle line, fading to 45% white at the top and bottom edges (half the
  // height times 0.9).
  p.canvas.Fill(frame, [&](float, float y) { return Mix(fill, Color::white(), std::abs(y - (y0 + y1) / 2) / (y1 - y0) * 0.9f); });

  const int hw = static_cast<int>(std::ceil(x1 - x0)), hh = static_cast<int>(std::ceil((y1 - y0) / 2));
  PixelCanvas half(hw, hh);
  Frame hf{f.ux, f.uy, f.s};
  Painter hp{half, hf, p.glyphs};
  // Divided by ux because Frame::X multiplies by it again; the picture is 62 units wide, so this
  // is 31.
  const float cx = (x1 - x0) / 2 / f.ux;   // half-canvas units
  // The figure: a crown (king, queen) or a cap jewel (jack), the big letter, and the suit at its side.
  if (c.rank == 11) {
    half.Fill(Sdf::Polygon({{hf.X(cx), hf.Y(6)}, {hf.X(cx + 5), hf.Y(11)}, {hf.X(cx), hf.Y(16)}, {hf.X(cx - 5), hf.Y(11)}}), kGold);
    half.Fill(Sdf::Outline(Sdf::Polygon({{hf.X(cx), hf.Y(6)}, {hf.X(cx + 5), hf.Y(11)}, {hf.X(cx), hf.Y(16)}, {hf.X(cx - 5), hf.Y(11)}}), 0.8f * f.s), kGoldDark);
  } else {
    auto crown = Crown(hf, cx, 12, 24, c.rank == 12);
    // Runs from unit 6 to unit 18. The crown's tips reach slightly above 6, where Mix holds the
    // light gold.
    half.Fill(crown, [&](float, float y) { return Mix(kGoldLight, kGold, (y - hf.Y(6)) / hf.Y(12)); });
    half.Fill(Sdf::Outline(crown, 0.8f * f.s), kGoldDark);
  }
  hp.Text(CardSpriteName::RankText(c.rank), cx, 37, 24, GlyphPainter::Face::SerifBold, ink);
  hp.SuitAt(c.suit, cx - 20, 24, 10, ink);
  hp.SuitAt(c.suit, cx + 20, 24, 10, ink);
  p.canvas.Draw(half, static_cast<int>(x0), static_cast<int>(y0));
  // Placed from the bottom edge up. On a 200 x 280 card the picture spans y 30 to 250 and each
  // half is 110 high, so this copy starts at 140, just where the first one ends.
  p.canvas.Draw(half, static_cast<int>(x0), static_cast<int>(y1) - hh, true);
  // The line over the seam and the border are drawn after both halves, so the copies can't cover
  // them.
  p.canvas.Fill(Sdf::RoundedBox((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - 3 * f.s, 0.4f * f.s, 0), ink.WithAlpha(0.5f));
  p.canvas.Fill(Sdf::Outline(frame, 1.1f * f.s), ink);
}

void JokerFace(Painter& p, bool mini) {
  const Frame& f = p.f;
  const float cy = mini ? 56 : 64, outer = mini ? 30 : 27;
  auto star = Sdf::Star(f.X(50), f.Y(cy), outer * f.s, outer * 0.45f * f.s, 5);
  p.canvas.Fill(star, [&](float, float y) { return Mix(Color::FromBytes(255, 214, 90), Color::FromBytes(230, 120, 30), (y - f.Y(cy - outer)) / (2 * outer * f.s)); });
  p.canvas.Fill(Sdf::Outline(star, 1.0f * f.s), Color::FromBytes(120, 50, 10));
  for (int i = 0; i < 3; ++i) {
    // Radians from straight up: -0.9, 0 and 0.9. The middle dot is right above the star; on a full
    // card the first lands near (21.8, 44.1).
    const float a = -0.9f + 0.9f * static_cast<float>(i);
    const Color dot[3] = {kRed, Color::FromBytes(40, 90, 200), Color::FromBytes(30, 140, 70)};
    p.canvas.Fill(Sdf::Circle(f.X(50 + 36 * std::sin(a)), f.Y(cy - 32 * std::cos(a)), 3.2f * f.s), dot[i]);
  }
  if (mini) {
    p.Text("JOKER", 50, 112, 14, GlyphPainter::Face::SansBold, Color::FromBytes(120, 30, 140));
    return;
  }
  p.Text("JOKER", 50, 108, 12, GlyphPainter::Face::SansBold, Color::FromBytes(120, 30, 140));
  // The corner index: the word down the side.
  const char* letters[] = {"J", "O", "K", "E", "R"};
  for (int i = 0; i < 5; ++i) {
    p.Text(letters[i], 9, 11 + 8.5f * static_cast<float>(i), 6.5f, GlyphPainter::Face::SansBold, Color::FromBytes(120, 30, 140));
    // The right column holds the letters in reverse, R at y 95 down to J at 129, so the word reads
    // from the bottom up. The letters themselves are not turned.
    p.Text(letters[4 - i], 91, 95 + 8.5f * static_cast<float>(i), 6.5f, GlyphPainter::Face::SansBold, Color::FromBytes(120, 30, 140));
  }
}

void WildTrim(Painter& p, bool mini, bool joker) {
  const Frame& f = p.f;
  const float h = static_cast<float>(p.canvas.height());
  p.canvas.Fill(Sdf::Outline(p.Body(2.2f * f.s), 3.2f * f.s), [&](float, float y) { return Mix(kGoldLight, kGoldDark, y / h); });
  if (mini) return;
  // On a joker the ribbon moves down so that it starts at unit 116, below the word set at 108; on
  // other faces it crosses the middle.
  const float cy = joker ? 124 : 70;
  auto ribbon = Sdf::RoundedBox(f.X(50), f.Y(cy), 30 * f.s, 8 * f.s, 3 * f.s);
  p.canvas.Fill(ribbon, [&](float, float y) { return Mix(kGoldLight, kGold, (y - f.Y(cy - 8)) / (16 * f.s)); });
  p.canvas.Fill(Sdf::Outline(ribbon, 0.9f * f.s), kGoldDark);
  p.Text("WILD", 50, cy, 8.5f, GlyphPainter::Face::SansBold, Color::FromBytes(90, 40, 0));
}

void Back(Painter& p, std::string_view color) {
  const Frame& f = p.f;
  // Starting from the first entry makes blue the back for an unknown or empty colour name.
  BackColors colors = kBacks[0];
  for (const BackColors& b : kBacks)
    if (b.name == color) colors = b;
  const float w = static_cast<float>(p.canvas.width()), h = static_cast<float>(p.canvas.height());
  p.canvas.Fill(p.Body(0.5f), Color::FromBytes(250, 250, 248));
  p.canvas.Fill(Sdf::Outline(p.Body(0.5f), std::max(1.0f, 0.8f * f.s)), kEdge);
  const float inset = 5 * f.s;
  auto field = Sdf::RoundedBox(w / 2, h / 2, w / 2 - inset, h / 2 - inset, 4 * f.s);
  const float step = 7 * f.s, line = std::max(0.8f, 0.7f * f.s);
  p.canvas.Fill(field, [&](float x, float y) {
    // A diamond lattice: two families of diagonals.
    const float a = std::fmod(std::abs(x + y), step), b = std::fmod(std::abs(x - y + 1000 * step), step);
    // Distance to the nearest line, measured from both sides of the step. At s = 2 the step is 14
    // and the line limit 1.4, so a = 13 is 1 away and counts as on the line.
    const float onLine = std::min(std::min(a, step - a), std::min(b, step - b));
    // Darkens the base colour from full at the top to 65% at the bottom; the lattice lines keep
    // their colour.
    const float shade = std::clamp(1 - (y / h) * 0.35f, 0.0f, 1.0f);
    const Color base{colors.base.r * shade, colors.base.g * shade, colors.base.b * shade, 1};
    return onLine < line ? colors.line : base;
  });
  p.canvas.Fill(Sdf::Outline(Sdf::RoundedBox(w / 2, h / 2, w / 2 - inset - 2.5f * f.s, h / 2 - inset - 2.5f * f.s, 3 * f.s), 0.9f * f.s), kGold);
  // The emblem: a gold ring around a spade.
  p.canvas.Fill(Sdf::Circle(w / 2, h / 2, 15 * f.s), colors.base);
  p.canvas.Fill(Sdf::Outline(Sdf::Circle(w / 2, h / 2, 15 * f.s), 1.6f * f.s), kGold);
  p.canvas.Fill(Sdf::Suit(CardSuit::Spades, w / 2, h / 2, 15 * f.s), kGold);
}

void Glow(PixelCanvas& canvas) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // The box is pulled in by the blur on each side, which leaves the soft edge room to fade inside
  // the canvas. At 200 x 280 the blur is 24 and the box 152 x 232.
  const float blur = std::min(w, h) * 0.12f;
  canvas.FillSoft(Sdf::RoundedBox(w / 2, h / 2, w / 2 - blur, h / 2 - blur, blur), Color::FromBytes(255, 221, 64), blur);
}

// Aces and court cards get the same big rank over a big suit as the number cards, with no corner
// index.
void Mini(Painter& p, const CardSpriteName& c) {
  p.Paper();
  if (c.kind == CardSpriteName::Kind::Joker) {
    JokerFace(p, true);
  } else {
    const std::string_view rank = CardSpriteName::RankText(c.rank);
    p.Text(rank, 50, 40, rank.size() > 1 ? 28 : 34, GlyphPainter::Face::SerifBold, InkOf(c));
    p.SuitAt(c.suit, 50, 100, 40, InkOf(c));
  }
  // The last argument has no effect here: for a small card WildTrim returns before the ribbon that
  // uses it.
  if (c.wild) WildTrim(p, true, false);
}

}  // namespace

PixelCanvas CardPainter::Paint(const CardSpriteName& card, int width, int height, GlyphPainter* glyphs) {
  PixelCanvas canvas(width, height);
  const float ux = static_cast<float>(canvas.width()) / 100, uy = static_cast<float>(canvas.height()) / 140;
  // A 200 x 280 canvas gives 2 for all three scales; 200 x 140 gives ux = 2, uy = 1 and s = 1.
  Painter p{canvas, {ux, uy, std::min(ux, uy)}, glyphs};
  // Back, glow and blank return from here, so the mini and wild flags don't affect them. A glow
  // gets no paper underneath.
  switch (card.kind) {
    case CardSpriteName::Kind::Back: Back(p, card.backColor); return canvas;
    case CardSpriteName::Kind::Glow: Glow(canvas); return canvas;
    case CardSpriteName::Kind::Blank: p.Paper(); return canvas;
    case CardSpriteName::Kind::Joker:
    case CardSpriteName::Kind::Face: break;
  }
  if (card.mini) {
    Mini(p, card);
    return canvas;
  }
  p.Paper();
  if (card.kind == CardSpriteName::Kind::Joker) {
    JokerFace(p, false);
  } else {
    CornerIndex(p, card);
    if (card.rank == 1) Ace(p, card);
    else if (card.rank >= 11) Court(p, card);
    else Pips(p, card);
  }
  // Painted last because the ribbon has to lie over the pips or the court picture.
  if (card.wild) WildTrim(p, false, card.kind == CardSpriteName::Kind::Joker);
  return canvas;
}

}  // namespace Engine
