/*
 * Keeps a map from text keys to sprites, which the symbols query each frame through the one
 * registered instance. GetSpriteKey is the single place where a key is formed, so entering,
 * looking up and naming painted pictures agree. The scene's five lists are the source and Awake
 * copies them into the map; UseHousePictures only fills the lists.
 */
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"

#include <array>

#include "engine/core/InstanceSlot.h"
#include "poker/games/halvorywheel/HalvoryWheelPictures.h"

namespace Poker::HalvoryWheel {

namespace {

// None gives the clear colour, whose zero alpha tells the plate painter to leave the halo out.
Engine::Color HaloOf(HalvoryWheelMultiplierSprites::GlowColor glow) {
  switch (glow) {
    case HalvoryWheelMultiplierSprites::GlowColor::Green: return Engine::Color::FromBytes(70, 235, 110);
    case HalvoryWheelMultiplierSprites::GlowColor::Pink: return Engine::Color::FromBytes(255, 90, 190);
    case HalvoryWheelMultiplierSprites::GlowColor::None: break;
  }
  return Engine::Color::clear();
}

// Anything but Green reads as pink, so a caller has to deal with None first, as GetSpriteKey does.
const char* GlowName(HalvoryWheelMultiplierSprites::GlowColor glow) {
  return glow == HalvoryWheelMultiplierSprites::GlowColor::Green ? "green" : "pink";
}

}  // namespace

// ---- catalogue

HalvoryWheelMultiplierSprites* HalvoryWheelMultiplierSprites::Instance() {
  return Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Get();
}

std::string HalvoryWheelMultiplierSprites::GetSpriteKey(int32_t multiplier, GlowColor glow, bool showX) {
  // 8 without a glow is "8" whether or not the X is asked for; 8 in pink with it is
  // "8.pink.withX".
  if (glow == GlowColor::None) return std::to_string(multiplier);
  return std::to_string(multiplier) + "." + GlowName(glow) + (showX ? ".withX" : "");
}

Engine::Sprite HalvoryWheelMultiplierSprites::GetSprite(int32_t multiplier, GlowColor glow, bool showX) const {
  const auto found = _spriteMap.find(GetSpriteKey(multiplier, glow, showX));
  return found == _spriteMap.end() ? Engine::Sprite{} : found->second;
}

void HalvoryWheelMultiplierSprites::Awake() {
  Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Set(this);
  // Waking again starts from an empty map, so values dropped from the lists don't linger.
  _spriteMap.clear();
  Enter(Sprites, GlowColor::None, false);
  Enter(SpritesGreen, GlowColor::Green, true);
  Enter(SpritesPink, GlowColor::Pink, true);
  Enter(SpritesGreenNoX, GlowColor::Green, false);
  Enter(SpritesPinkNoX, GlowColor::Pink, false);
}

void HalvoryWheelMultiplierSprites::OnDestroy() { Engine::InstanceSlot<HalvoryWheelMultiplierSprites>::Release(this); }

void HalvoryWheelMultiplierSprites::Enter(const std::vector<MultiplierSpriteData>& sprites, GlowColor glow, bool showX) {
  // If a list names a value twice, the later sprite wins.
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
  // These pairs of glow and X must match the ones Awake enters, or a picture would be found under
  // another form's key.
  const std::array<Form, 5> forms = {{{&Sprites, GlowColor::None, false},
                                      {&SpritesGreen, GlowColor::Green, true},
                                      {&SpritesPink, GlowColor::Pink, true},
                                      {&SpritesGreenNoX, GlowColor::Green, false},
                                      {&SpritesPinkNoX, GlowColor::Pink, false}}};
  for (const Form& form : forms) {
    // Earlier entries are replaced, not added to. The lists reach the map only in Awake, so a call
    // after it leaves GetSprite's answers as they were.
    form.list->clear();
    for (int32_t m : multipliers) {
      const std::string name = HousePictureName(m, form.glow, form.showX);
      RegisterValuePlate(name, {.digits = std::to_string(m), .cross = form.showX, .halo = HaloOf(form.glow)});
      form.list->push_back({Engine::Sprite::Named(name), m});
    }
  }
}

}  // namespace Poker::HalvoryWheel
