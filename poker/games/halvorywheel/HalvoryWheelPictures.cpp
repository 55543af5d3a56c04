/*
 * Paints a plate pixel by pixel: first the pill with its rim and halo, then the digits and the X
 * centred on it as one group. The drawing helpers go through Blend, which clips at the picture's
 * edges. RegisterValuePlate defers the painting by handing the catalogue a maker that holds its
 * own copy of the plate.
 */
#include "poker/games/halvorywheel/HalvoryWheelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/ui/SpriteCatalog.h"

namespace Poker::HalvoryWheel {

namespace {

// Digits are 22 wide and set 28 apart, which leaves a gap of 6 pixels.
constexpr int kDigitWidth = 22, kDigitHeight = 40, kDigitStep = 28, kHaloWidth = 14, kRimWidth = 5;

void Blend(Engine::Texture2D& picture, int x, int y, Engine::Color colour) {
  // Skipping a colour with no alpha also keeps the combined alpha below above 0, so the division
  // in mix is sound.
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height() || colour.a <= 0) return;
  const Engine::Color under = picture.GetPixel(x, y);
  // Source-over blending with plain, not premultiplied, colours: each channel is weighted by its
  // alpha and divided by the resulting alpha.
  const float a = colour.a + under.a * (1 - colour.a);
  auto mix = [&](float top, float bottom) { return (top * colour.a + bottom * under.a * (1 - colour.a)) / a; };
  picture.SetPixel(x, y, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a});
}

void Fill(Engine::Texture2D& picture, int left, int top, int width, int height, Engine::Color colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) Blend(picture, x, y, colour);
  }
}

// Bit s of the digit's entry lights segment s. The digit indexes the table unchecked, so it must
// be 0 to 9; PaintValuePlate filters the characters. Segments overlap at the corners, so a
// translucent colour would come out denser there.
void Digit(Engine::Texture2D& picture, int left, int top, int digit, Engine::Color colour) {
  struct Segment {
    int x, y, w, h;
  };
  constexpr std::array<Segment, 7> kSegments = {{{0, 0, 22, 6}, {16, 0, 6, 21}, {16, 19, 6, 21},
                                                 {0, 34, 22, 6}, {0, 19, 6, 21}, {0, 0, 6, 21}, {0, 17, 22, 6}}};
  constexpr std::array<unsigned, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  for (size_t s = 0; s < kSegments.size(); ++s) {
    if ((kLit[static_cast<size_t>(digit)] & (1u << s)) == 0) continue;
    const Segment& seg = kSegments[s];
    Fill(picture, left + seg.x, top + seg.y, seg.w, seg.h, colour);
  }
}

void Cross(Engine::Texture2D& picture, int left, int top, Engine::Color colour) {
  for (int i = 0; i < kDigitWidth; ++i) {
    // The rows run from 9 to 38 below the top, so the X is shorter than the 40-pixel digits and
    // ends near their foot.
    const int y = top + 9 + i * 31 / kDigitWidth;
    for (int t = 0; t < 5; ++t) {
      Blend(picture, left + i + t - 2, y, colour);
      Blend(picture, left + kDigitWidth - 1 - i + t - 2, y, colour);
    }
  }
}

}  // namespace

Engine::Texture2D PaintValuePlate(const ValuePlate& plate) {
  Engine::Texture2D picture(plate.width, plate.height);
  const Engine::Color disc = Engine::Color::FromBytes(40, 12, 60);
  const Engine::Color rim = Engine::Color::FromBytes(255, 205, 70);
  const bool halo = plate.halo.a > 0;
  // A pill: the distance to the segment between the two end centres, less the plate's radius.
  const float radius = static_cast<float>(std::min(plate.width, plate.height)) / 2;
  // A 128 square has radius 64: with a halo the rim covers distances 45 to 50 and the halo 50 to
  // 64; without one the rim covers 58 to 63.
  const float inner = radius - (halo ? kHaloWidth : 1);
  const float left = radius, right = static_cast<float>(plate.width) - radius, middle = static_cast<float>(plate.height) / 2;
  for (int y = 0; y < plate.height; ++y) {
    for (int x = 0; x < plate.width; ++x) {
      // Distances are taken from pixel centres, which keeps the shape symmetrical.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Between the two end centres dx is 0, so the sides are straight; on a square plate both
      // centres coincide and the shape is a circle.
      const float dx = px - std::clamp(px, left, right), dy = py - middle;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < inner - kRimWidth) Blend(picture, x, y, disc);
      else if (r < inner) Blend(picture, x, y, rim);
      else if (halo && r < radius) Blend(picture, x, y, plate.halo.WithAlpha(0.85f * (radius - r) / kHaloWidth));
    }
  }
  int count = 0;
  for (char c : plate.digits) count += c >= '0' && c <= '9' ? 1 : 0;
  // "10" with the X takes 2 * 28 - 6 + 28 = 78 pixels, so on a 128 plate it starts at 25, with the
  // X at 81.
  const int width = count * kDigitStep - (kDigitStep - kDigitWidth) + (plate.cross ? kDigitStep : 0);
  int x = (plate.width - width) / 2;
  const int top = (plate.height - kDigitHeight) / 2;
  for (char c : plate.digits) {
    if (c < '0' || c > '9') continue;
    Digit(picture, x, top, c - '0', rim);
    x += kDigitStep;
  }
  if (plate.cross) Cross(picture, x, top, Engine::Color::white());
  return picture;
}

void RegisterValuePlate(const std::string& name, const ValuePlate& plate) {
  // Run-time pictures go with a statics reset, so each process state paints its own once; painted when first
  // drawn (by the renderer's workers), not while the scene is built: a table registers dozens of them.
  if (Engine::SpriteCatalog::HasPicture(name)) return;
  // The plate is captured by value because the caller's copy may be gone when the painting
  // happens.
  Engine::SpriteCatalog::RegisterPictureMaker(name, plate.width, plate.height, [plate] { return PaintValuePlate(plate); });
}

}  // namespace Poker::HalvoryWheel
