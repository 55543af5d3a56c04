#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/InstanceSlot.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/SpriteCatalog.h"

namespace Poker::HalvoryWheel {

using Glow = HalvoryWheelMultiplierSprites::GlowColor;

// ---- house pictures
// A round plate 128 pixels wide: a soft halo in the glow's colour round a dark disc, the value in seven-segment
// gold digits and, when asked, a white "X" after it. The plain form has no halo.

namespace {

constexpr int kSide = 128;

Engine::Color HaloOf(Glow glow) {
  switch (glow) {
    case Glow::Green: return Engine::Color::FromBytes(70, 235, 110);
    case Glow::Pink: return Engine::Color::FromBytes(255, 90, 190);
    case Glow::None: break;
  }
  return Engine::Color::clear();
}

void Blend(Engine::Texture2D& picture, int x, int y, Engine::Color colour) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return;
  const Engine::Color under = picture.GetPixel(x, y);
  const float a = colour.a + under.a * (1 - colour.a);
  if (a <= 0) return;
  auto mix = [&](float top, float bottom) { return (top * colour.a + bottom * under.a * (1 - colour.a)) / a; };
  picture.SetPixel(x, y, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a});
}

void Fill(Engine::Texture2D& picture, int left, int top, int width, int height, Engine::Color colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) Blend(picture, x, y, colour);
  }
}

// A digit of 22 x 40 with strokes 6 thick.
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
  constexpr int kSize = 22;
  for (int i = 0; i < kSize; ++i) {
    const int y = top + 9 + i * 31 / kSize;
    for (int t = 0; t < 5; ++t) {
      Blend(picture, left + i + t - 2, y, colour);
      Blend(picture, left + kSize - 1 - i + t - 2, y, colour);
    }
  }
}

Engine::Texture2D Paint(int32_t multiplier, Glow glow, bool showX) {
  Engine::Texture2D picture(kSide, kSide);
  const Engine::Color halo = HaloOf(glow);
  const Engine::Color disc = Engine::Color::FromBytes(40, 12, 60);
  const Engine::Color rim = Engine::Color::FromBytes(255, 205, 70);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = static_cast<float>(x) - kSide / 2.0f + 0.5f, dy = static_cast<float>(y) - kSide / 2.0f + 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < 44) Blend(picture, x, y, disc);
      else if (r < 49) Blend(picture, x, y, rim);
      else if (glow != Glow::None && r < 63) Blend(picture, x, y, halo.WithAlpha(0.85f * (63 - r) / 14));
    }
  }
  const std::string digits = std::to_string(multiplier < 0 ? -multiplier : multiplier);
  const int width = static_cast<int>(digits.size()) * 28 - 6 + (showX ? 28 : 0);
  int left = (kSide - width) / 2;
  const int top = (kSide - 40) / 2;
  for (char c : digits) {
    Digit(picture, left, top, c - '0', rim);
    left += 28;
  }
  if (showX) Cross(picture, left, top, Engine::Color::white());
  return picture;
}

const char* GlowName(Glow glow) { return glow == Glow::Green ? "green" : "pink"; }

}  // namespace

// ---- catalogue

HalvoryWheelMultiplierSprites* HalvoryWheelMultiplierSprites::Instance() {
  return Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Get();
}

std::string HalvoryWheelMultiplierSprites::GetSpriteKey(int32_t multiplier, GlowColor glow, bool showX) {
  if (glow == GlowColor::None) return std::to_string(multiplier);
  return std::to_string(multiplier) + "." + GlowName(glow) + (showX ? ".withX" : "");
}

Engine::Sprite HalvoryWheelMultiplierSprites::GetSprite(int32_t multiplier, GlowColor glow, bool showX) const {
  const auto found = _spriteMap.find(GetSpriteKey(multiplier, glow, showX));
  return found == _spriteMap.end() ? Engine::Sprite{} : found->second;
}

void HalvoryWheelMultiplierSprites::Awake() {
  Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Set(this);
  _spriteMap.clear();
  Enter(Sprites, GlowColor::None, false);
  Enter(SpritesGreen, GlowColor::Green, true);
  Enter(SpritesPink, GlowColor::Pink, true);
  Enter(SpritesGreenNoX, GlowColor::Green, false);
  Enter(SpritesPinkNoX, GlowColor::Pink, false);
}

void HalvoryWheelMultiplierSprites::OnDestroy() { Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Release(this); }

void HalvoryWheelMultiplierSprites::Enter(const std::vector<MultiplierSpriteData>& sprites, GlowColor glow, bool showX) {
  for (const MultiplierSpriteData& data : sprites) _spriteMap[GetSpriteKey(data.Multiplier, glow, showX)] = data.Sprite;
}

// ---- house pictures

std::string HalvoryWheelMultiplierSprites::HousePictureName(int32_t multiplier, GlowColor glow, bool showX) {
  // The plain form is one picture whatever the X; the key says so already.
  return "halvorywheel_multiplier_" + GetSpriteKey(multiplier, glow, glow == GlowColor::None ? false : showX);
}

void HalvoryWheelMultiplierSprites::UseHousePictures(std::span<const int32_t> multipliers) {
  struct Form {
    std::vector<MultiplierSpriteData>* list;
    GlowColor glow;
    bool showX;
  };
  const std::array<Form, 5> forms = {{{&Sprites, GlowColor::None, false},
                                      {&SpritesGreen, GlowColor::Green, true},
                                      {&SpritesPink, GlowColor::Pink, true},
                                      {&SpritesGreenNoX, GlowColor::Green, false},
                                      {&SpritesPinkNoX, GlowColor::Pink, false}}};
  for (const Form& form : forms) {
    form.list->clear();
    for (int32_t m : multipliers) {
      const std::string name = HousePictureName(m, form.glow, form.showX);
      // Run-time pictures go with a statics reset, so each process state paints its own once.
      if (Engine::SpriteCatalog::PictureOf(name) == nullptr) {
        Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(Paint(m, form.glow, form.showX)));
      }
      form.list->push_back({Engine::Sprite::Named(name), m});
    }
  }
}

}  // namespace Poker::HalvoryWheel
