#pragma once
// HalvoryWheelMultiplierSprites: the pictures of the multiplier values that the pay-multiplier games' symbols show
// (the wheel game's bonus card and box, the stacks game's multiplier). Each value has up to five forms: plain, and
// glowing green or pink, each with or without its "X".
//
// Keys: "<m>" for the plain form (the X plays no part), "<m>.green" / "<m>.pink" for a glow, with ".withX"
// appended when the X shows ("8.pink.withX"). The map is built from the five arrays when the component wakes;
// a value with no sprite in a form answers an empty sprite, and the symbol then hides its image.
//
// UseHousePictures fills the arrays with pictures painted at run time for the values given, so that a scene
// without picture files still shows every form; a scene with its own pictures sets the arrays instead.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelMultiplierSprites : public Engine::Behaviour {
 public:
  enum class GlowColor { None = 0, Green = 1, Pink = 2 };
  struct MultiplierSpriteData {
    Engine::Sprite Sprite;
    int32_t Multiplier = 0;
  };

  // ---- set in the scene
  std::vector<MultiplierSpriteData> Sprites;          // plain
  std::vector<MultiplierSpriteData> SpritesGreen;     // green glow, with the X
  std::vector<MultiplierSpriteData> SpritesPink;      // pink glow, with the X
  std::vector<MultiplierSpriteData> SpritesGreenNoX;  // green glow, no X
  std::vector<MultiplierSpriteData> SpritesPinkNoX;   // pink glow, no X

  static HalvoryWheelMultiplierSprites* Instance();

  static std::string GetSpriteKey(int32_t multiplier, GlowColor glow, bool showX);
  // The sprite under the key, or an empty sprite.
  Engine::Sprite GetSprite(int32_t multiplier, GlowColor glow, bool showX) const;

  // Paints (once per process state) and sets the five forms of each value.
  void UseHousePictures(std::span<const int32_t> multipliers);
  // The picture name of a form painted by UseHousePictures ("halvorywheel_multiplier_<key>").
  static std::string HousePictureName(int32_t multiplier, GlowColor glow, bool showX);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Enter(const std::vector<MultiplierSpriteData>& sprites, GlowColor glow, bool showX);

  std::unordered_map<std::string, Engine::Sprite> _spriteMap;
};

}  // namespace Poker::HalvoryWheel
