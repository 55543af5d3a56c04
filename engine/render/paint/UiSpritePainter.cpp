/*
 * Paints the interface sprites, choosing shapes and colours by kind and scaling them to the
 * canvas. Paint first asks RepeatingBands how much of the picture repeats, lets the fills skip
 * that middle, and has the canvas copy it in at the end. RepeatingBands repeats the radii, insets
 * and rim widths used by the painting code, so a change to one has to be made in the other. Kinds
 * that change throughout get no bands and are painted pixel by pixel.
 */
#include "engine/render/paint/UiSpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/paint/Sdf.h"

namespace Engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};
// ButtonColor falls back to the entry at index 2, so reordering this table changes the default
// colour.
constexpr std::array<NamedColor, 8> kButtonColors = {{
    {"green", Color::FromBytes(46, 158, 79)},   {"red", Color::FromBytes(200, 50, 43)},
    {"blue", Color::FromBytes(47, 111, 214)},   {"gold", Color::FromBytes(224, 168, 46)},
    {"gray", Color::FromBytes(107, 114, 128)},  {"purple", Color::FromBytes(123, 63, 194)},
    {"orange", Color::FromBytes(232, 119, 46)}, {"teal", Color::FromBytes(22, 163, 163)},
}};

// White takes the alpha of c, so the mix changes the colour and leaves the opacity as it was.
Color Lighten(Color c, float t) { return Color::Lerp(c, Color::white().WithAlpha(c.a), t); }
Color Darken(Color c, float t) { return Color::Lerp(c, Color::black().WithAlpha(c.a), t); }

struct Box {
  float w, h;
  // The radius shrinks with the inset so that nested outlines keep a common corner centre: radius
  // 12 with inset 2 is drawn with 10. An inset past the radius gives square corners.
  Sdf::Shape Rounded(float radius, float inset = 0) const {
    return Sdf::RoundedBox(w / 2, h / 2, w / 2 - inset, h / 2 - inset, std::max(0.0f, radius - inset));
  }
};

// Painted from back to front: a dark outer box, the face inset by the border so that the dark edge
// stays visible, then the gloss and the rim. The shading depends on y alone, which is what allows
// the columns to be repeated.
void Button(PixelCanvas& c, Box b, Color base) {
  const float r = std::min(b.h * 0.3f, 18.0f);
  const float border = std::max(1.5f, b.h * 0.035f);
  auto outer = b.Rounded(r, 0.5f);
  c.Fill(outer, Darken(base, 0.5f));
  auto face = b.Rounded(r, 0.5f + border);
  c.Fill(face, [&](float, float y) {
    const float t = y / b.h;
    // The two halves meet at the plain base colour, so the gradient has no step: 28% towards white
    // at the top, 22% towards black at the bottom.
    return t < 0.5f ? Color::Lerp(Lighten(base, 0.28f), base, t * 2) : Color::Lerp(base, Darken(base, 0.22f), (t - 0.5f) * 2);
  });
  // A gloss over the upper half, fading downwards.
  auto gloss = Sdf::Intersection(b.Rounded(r, 0.5f + border * 2), Sdf::RoundedBox(b.w / 2, b.h * 0.25f, b.w, b.h * 0.25f, 0));
  // The alpha falls from 0.22 to zero at half height, just where the gloss shape is cut off, so no
  // lower edge shows.
  c.Fill(gloss, [&](float, float y) { return Color::white().WithAlpha(0.22f * (1 - y / (b.h * 0.5f))); });
  // A fine bright rim at the top edge of the face.
  c.Fill(Sdf::Intersection(Sdf::Outline(face, std::max(1.0f, border * 0.6f)), Sdf::RoundedBox(b.w / 2, 0, b.w, b.h * 0.35f, 0)),
         Color::white().WithAlpha(0.35f));
}

void Panel(PixelCanvas& c, Box b, Color top, Color bottom, Color rim, float rimWidth) {
  const float r = std::min(20.0f, std::min(b.w, b.h) * 0.1f);
  c.Fill(b.Rounded(r, 0.5f), [&](float, float y) { return Color::Lerp(top, bottom, y / b.h); });
  // An outline straddles its shape, so the box is inset by half the rim more. A rim of 2.5 is
  // centred at 1.75 and runs from 0.5 to 3 pixels in, flush with the panel's own edge.
  c.Fill(Sdf::Outline(b.Rounded(r, 0.5f + rimWidth / 2), rimWidth), rim);
}

// A hash of the position rather than a random generator, so the same pixel gets the same grain on
// every paint. The arithmetic is unsigned because its overflow wraps by definition.
uint32_t Noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

void Felt(PixelCanvas& c, Box b) {
  const Color center = Color::FromBytes(34, 128, 66), edge = Color::FromBytes(9, 54, 28);
  const float cx = b.w / 2, cy = b.h * 0.45f, reach = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
      const float t = std::sqrt(dx * dx + dy * dy) / reach;
      // Squaring t keeps the middle evenly lit and moves most of the darkening outwards.
      Color col = Color::Lerp(center, edge, t * t);
      // The low byte becomes an offset of at most 0.0125 either way, about 3 steps of 255. All
      // three channels get the same offset, so the grain varies brightness rather than tint.
      const float grain = (static_cast<float>(Noise(x, y) & 0xFF) / 255.0f - 0.5f) * 0.025f;
      col = {col.r + grain, col.g + grain, col.b + grain, 1};
      c.Blend(x, y, col);
    }
  }
}

void Radial(PixelCanvas& c, Box b, Color color, float power) {
  const float cx = b.w / 2, cy = b.h / 2;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // Each axis is divided by its own half size, so the glow is an ellipse that fades to nothing
      // at the middle of each side and leaves the corners empty.
      const float dx = (static_cast<float>(x) + 0.5f - cx) / cx, dy = (static_cast<float>(y) + 0.5f - cy) / cy;
      const float t = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
      // With a power of 2, a pixel halfway out is blended at 0.25.
      if (t > 0) c.Blend(x, y, color, std::pow(t, power));
    }
}

void SoftBox(PixelCanvas& c, Box b, Color color) {
  // The box is inset by the same length as the fade, so the shadow runs out at the canvas border
  // instead of being cut. At 100 by 60 the blur is 12 and the solid part spans x from 12 to 88.
  const float blur = std::min(b.w, b.h) * 0.2f;
  c.FillSoft(b.Rounded(blur, blur), color, blur);
}

void Arrow(PixelCanvas& c, Box b, float angle) {
  // A right-pointing triangle turned by `angle` quarter turns.
  const float cx = b.w / 2, cy = b.h / 2, s = std::min(b.w, b.h) * 0.42f;
  const Vector2 pts[3] = {{0.75f, 0}, {-0.5f, -0.8f}, {-0.5f, 0.8f}};
  std::vector<Vector2> v;
  const float ca = std::cos(angle), sa = std::sin(angle);
  // The angle is used in radians, and as y points down a positive one turns clockwise: a quarter
  // turn moves the tip from (0.75, 0) to (0, 0.75), pointing down.
  for (const Vector2& p : pts) v.push_back({cx + s * (p.x * ca - p.y * sa), cy + s * (p.x * sa + p.y * ca)});
  c.Fill(Sdf::Polygon(v), Color::white());
}

}  // namespace

Color UiSpritePainter::ButtonColor(std::string_view name) {
  for (const NamedColor& c : kButtonColors)
    if (c.name == name) return c.color;
  return kButtonColors[2].color;
}

// How far in from each side a kind's picture still changes: past these bands every column is the same (every
// row too where the kind has no vertical shading); 0 where it changes throughout. Each band is the corner's
// radius with its insets, borders and rims and a margin of three pixels, read off the painting code below.
struct Bands {
  int x = 0, y = 0;
};
Bands RepeatingBands(UiSpriteName::Kind kind, Box b) {
  using Kind = UiSpriteName::Kind;
  const float m = std::min(b.w, b.h);
  // A 400 by 300 panel has a corner extent of 20 + 0.5 + 2.5 = 23 and so a band of 26; columns 27
  // to 373 are then copied instead of painted.
  auto band = [](float extent) { return static_cast<int>(std::ceil(extent)) + 3; };
  switch (kind) {
    case Kind::White: return {band(0), band(0)};
    case Kind::Round: {
      const int cap = band(std::min(24.0f, m * 0.2f) + 0.5f);
      return {cap, cap};
    }
    // The band may be too large for the short side. A 200 by 40 pill gets 24 both ways;
    // RepeatMiddle ignores it for the 40 rows and uses it for the columns.
    case Kind::Pill: return {band(m / 2 + 0.5f), band(m / 2 + 0.5f)};
    case Kind::SliderTrack:
    case Kind::SliderFill: return {band(b.h / 2 + 0.5f), band(b.h / 2 + 0.5f)};
    case Kind::Frame: {
      const int cap = band(std::min(14.0f, m * 0.12f) + std::max(1.5f, m * 0.02f) + std::max(2.0f, m * 0.04f));
      return {cap, cap};
    }
    case Kind::Checkbox: {
      const int cap = band(m * 0.2f + 0.5f + std::max(1.5f, m * 0.06f));
      return {cap, cap};
    }
    // Shaded from top to bottom: only the columns repeat.
    case Kind::Panel: return {band(std::min(20.0f, m * 0.1f) + 0.5f + 2.5f), 0};
    case Kind::PanelLight: return {band(std::min(20.0f, m * 0.1f) + 0.5f + 2), 0};
    case Kind::Button: {
      const float border = std::max(1.5f, b.h * 0.035f);
      return {band(std::min(b.h * 0.3f, 18.0f) + 0.5f + 2 * border + std::max(1.0f, border * 0.6f)), 0};
    }
    // A kind without an entry here is painted in full, which is slower but correct, so a new kind
    // can start without one.
    default: return {};
  }
}

PixelCanvas UiSpritePainter::Paint(const UiSpriteName& sprite, int width, int height, bool everyPixel) {
  PixelCanvas c(width, height);
  // Measured from the canvas, not the arguments, because the canvas raises sizes below 1; the
  // divisions by width and height rely on that.
  const Box b{static_cast<float>(c.width()), static_cast<float>(c.height())};
  const float m = std::min(b.w, b.h);
  constexpr float kQuarter = 1.5707964f;
  if (!everyPixel) {
    // The bands have to be set before the first fill, since they affect only the fills that
    // follow.
    const Bands bands = RepeatingBands(sprite.kind, b);
    c.RepeatMiddle(bands.x, bands.y);
  }
  switch (sprite.kind) {
    // Without an inset the outermost pixel centres lie half a pixel inside and are fully covered.
    // The 0.5 inset of other kinds puts them on the edge, at half coverage.
    case UiSpriteName::Kind::White: c.Fill(b.Rounded(0), Color::white()); break;
    case UiSpriteName::Kind::Round: c.Fill(b.Rounded(std::min(24.0f, m * 0.2f), 0.5f), Color::white()); break;
    case UiSpriteName::Kind::Pill: c.Fill(b.Rounded(m / 2, 0.5f), Color::white()); break;
    case UiSpriteName::Kind::Circle: c.Fill(Sdf::Circle(b.w / 2, b.h / 2, m / 2 - 0.5f), Color::white()); break;
    case UiSpriteName::Kind::Button: Button(c, b, ButtonColor(sprite.color)); break;
    case UiSpriteName::Kind::Panel:
      Panel(c, b, Color::FromBytes(26, 40, 64, 245), Color::FromBytes(12, 22, 38, 245), Color::FromBytes(201, 164, 76), 2.5f);
      break;
    case UiSpriteName::Kind::PanelLight:
      Panel(c, b, Color::FromBytes(250, 250, 252), Color::FromBytes(232, 234, 238), Color::FromBytes(176, 182, 192), 2);
      break;
    case UiSpriteName::Kind::Frame:
      c.Fill(Sdf::Outline(b.Rounded(std::min(14.0f, m * 0.12f), std::max(1.5f, m * 0.02f)), std::max(2.0f, m * 0.04f)), Color::white());
      break;
    case UiSpriteName::Kind::Felt: Felt(c, b); break;
    case UiSpriteName::Kind::Glow: Radial(c, b, Color::white(), 2); break;
    case UiSpriteName::Kind::Shadow: SoftBox(c, b, Color::black().WithAlpha(0.55f)); break;
    case UiSpriteName::Kind::Checkbox:
      // The grey box shows only as a border once the lighter, further inset box is painted over
      // it.
      c.Fill(b.Rounded(m * 0.2f, 0.5f), Color::FromBytes(110, 110, 118));
      c.Fill(b.Rounded(m * 0.2f, 0.5f + std::max(1.5f, m * 0.06f)), Color::FromBytes(246, 246, 248));
      break;
    case UiSpriteName::Kind::Check: {
      const float t = m * 0.09f;
      // Both strokes share the point at (0.42, 0.72) and the same radius, so their round ends form
      // a smooth corner.
      auto mark = Sdf::Union(Sdf::Capsule({b.w * 0.22f, b.h * 0.52f}, {b.w * 0.42f, b.h * 0.72f}, t),
                             Sdf::Capsule({b.w * 0.42f, b.h * 0.72f}, {b.w * 0.8f, b.h * 0.28f}, t));
      c.Fill(mark, Color::white());
      break;
    }
    case UiSpriteName::Kind::SliderTrack:
    case UiSpriteName::Kind::SliderFill: c.Fill(b.Rounded(b.h / 2, 0.5f), Color::white()); break;
    case UiSpriteName::Kind::SliderHandle: {
      auto knob = Sdf::Circle(b.w / 2, b.h / 2, m / 2 - 1);
      c.Fill(knob, [&](float, float y) { return Color::Lerp(Color::white(), Color::FromBytes(214, 218, 224), y / b.h); });
      c.Fill(Sdf::Outline(knob, std::max(1.0f, m * 0.05f)), Color::FromBytes(120, 126, 136));
      break;
    }
    case UiSpriteName::Kind::ArrowLeft: Arrow(c, b, 2 * kQuarter); break;
    case UiSpriteName::Kind::ArrowRight: Arrow(c, b, 0); break;
    case UiSpriteName::Kind::ArrowUp: Arrow(c, b, -kQuarter); break;
    case UiSpriteName::Kind::ArrowDown: Arrow(c, b, kQuarter); break;
    // The lower points of a five-pointed star reach only about 0.81 of the outer radius below its
    // centre, so the centre sits at 0.53 of the height to even out the margins.
    case UiSpriteName::Kind::Star: c.Fill(Sdf::Star(b.w / 2, b.h * 0.53f, m * 0.48f, m * 0.2f, 5), Color::white()); break;
  }
  // Needed after the last fill, or the skipped middle would stay transparent; a case must
  // therefore break and not return. When no bands are set it copies nothing.
  c.CopyMiddle();
  return c;
}

}  // namespace Engine
