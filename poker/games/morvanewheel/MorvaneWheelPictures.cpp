/*
 * Paints short number texts into textures and hands them out as named sprites. NumberSprite builds
 * a name from text, colour and height and paints only when the catalogue has no picture of that
 * name, so repeated calls share one texture. DigitSprites and MultiplierSprites call it in a loop
 * to build lists indexed by value.
 */
#include "poker/games/morvanewheel/MorvaneWheelPictures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/io/Texture2D.h"
#include "engine/ui/SpriteCatalog.h"

namespace Games::Poker::MorvaneWheel {

namespace {

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left), g (middle).
constexpr std::array<uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
const Engine::Color kRim = Engine::Color(0.08f, 0.04f, 0.0f, 1);

// x1 and y1 are exclusive, so boxes that share an edge do not overlap.
void Fill(Engine::Texture2D& picture, int x0, int y0, int x1, int y1, Engine::Color colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) picture.SetPixel(x, y, colour);
}

// One glyph in the cell from `left`, `width` wide; the rim `rim` pixels around every stroke.
void PaintGlyph(Engine::Texture2D& picture, char c, int left, int width, int height, Engine::Color colour, int rim) {
  const int t = std::max(3, height / 7);
  // The strokes are inset by the rim on each side, which leaves room for the dark edge. At height
  // 64 with a cell of 38 and a rim of 2, they run from 2 to 36 across and 2 to 62 down, 9 pixels
  // thick.
  const int top = rim, bottom = height - rim, l = left + rim, r = left + width - rim;
  const int middle = height / 2;
  if (c == 'x') {
    // Two strokes crossing in the lower two thirds.
    const int y0 = height / 3, y1 = bottom;
    // All the rims go down before any colour. Painted stroke by stroke, the second rim would cut a
    // dark line through the first stroke where they cross.
    for (int pass = 0; pass < 2; ++pass) {
      const int grow = pass == 0 ? rim : 0;
      const Engine::Color ink = pass == 0 ? kRim : colour;
      for (int y = y0 - grow; y < y1 + grow; ++y) {
        const float f = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0));
        // f runs from 0 at the top of the strokes to 1 at the bottom, so a moves right from the
        // left edge while b moves left from the right edge, and they cross halfway.
        const int a = l + static_cast<int>(f * static_cast<float>(r - l - t));
        const int b = r - t - static_cast<int>(f * static_cast<float>(r - l - t));
        Fill(picture, a - grow, y, a + t + grow, y + 1, ink);
        Fill(picture, b - grow, y, b + t + grow, y + 1, ink);
      }
    }
    return;
  }
  if (c < '0' || c > '9') return;
  const uint8_t on = kSegments[static_cast<size_t>(c - '0')];
  struct Box { int x0, y0, x1, y1; };
  const std::array<Box, 7> boxes = {{
      {l, top, r, top + t},                          // a
      {r - t, top, r, middle},                       // b
      {r - t, middle, r, bottom},                    // c
      {l, bottom - t, r, bottom},                    // d
      {l, middle, l + t, bottom},                    // e
      {l, top, l + t, middle},                       // f
      {l, middle - t / 2, r, middle - t / 2 + t},    // g
  }};
  for (int pass = 0; pass < 2; ++pass) {
    const int grow = pass == 0 ? rim : 0;
    for (size_t s = 0; s < boxes.size(); ++s) {
      // Bit s switches boxes[s], so the boxes must stay in the order a to g that the table uses.
      if ((on & (1u << s)) == 0) continue;
      const Box& b = boxes[s];
      Fill(picture, b.x0 - grow, b.y0 - grow, b.x1 + grow, b.y1 + grow, pass == 0 ? kRim : colour);
    }
  }
}

// The name is the cache key, so whatever changes the picture's shape has to be in it. Colour parts
// from 0 to 1 become two hex digits each, cut down and not rounded: 0.5 gives 7f.
std::string NameOf(std::string_view text, Engine::Color colour, int height) {
  char rgb[16];
  std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255),
                static_cast<int>(colour.b * 255));
  return "morvanewheel_number_" + std::string(text) + "_" + rgb + "_" + std::to_string(height);
}

}  // namespace

Engine::Sprite NumberSprite(std::string_view text, Engine::Color colour, int height) {
  const std::string name = NameOf(text, colour, height);
  if (!Engine::SpriteCatalog::PictureOf(name)) {
    const int cell = height * 3 / 5;
    // One cell per character: "x10" at height 64 is 3 x 38 = 114 pixels wide. The minimum of 1
    // keeps an empty text from asking for a zero-width texture.
    Engine::Texture2D picture(std::max<int>(1, cell * static_cast<int>(text.size())), height);
    const int rim = std::max(2, height / 24);
    for (size_t i = 0; i < text.size(); ++i) PaintGlyph(picture, text[i], cell * static_cast<int>(i), cell, height, colour, rim);
    Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(std::move(picture)));
  }
  return Engine::Sprite::Named(name);
}

std::vector<Engine::Sprite> DigitSprites(Engine::Color colour, int height) {
  std::vector<Engine::Sprite> digits;
  // The view points at the loop variable, which is fine because NumberSprite copies the text into
  // the name before it returns.
  for (char d = '0'; d <= '9'; ++d) digits.push_back(NumberSprite(std::string_view(&d, 1), colour, height));
  return digits;
}

std::vector<Engine::Sprite> MultiplierSprites(Engine::Color colour, int last, int height) {
  std::vector<Engine::Sprite> multipliers;
  // last is included, so a last of 10 gives eleven pictures and x10 sits at index 10.
  for (int value = 0; value <= last; ++value) multipliers.push_back(NumberSprite("x" + std::to_string(value), colour, height));
  return multipliers;
}

}  // namespace Games::Poker::MorvaneWheel
