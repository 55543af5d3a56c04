#pragma once
// SuperGlendorJackpotWheelSegment: one segment of a jackpot wheel: its colour, the value it pays and the picture
// showing that value (copied to the hand's win segment when the wheel stops on it). Designer values.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Poker::SuperGlendorJackpots {

enum class WheelColor : int32_t { Blue = 0, Red = 1, LBlue = 2, Orange = 3, Green = 4, Yellow = 5, Gold = 6 };

class SuperGlendorJackpotWheelSegment : public Engine::Behaviour {
 public:
  // ---- set in the scene
  WheelColor wheelColor = WheelColor::Blue;
  Engine::Ref<Engine::GameObject> valueImage;
  int winValue = 0;
  bool isJackpot = false;

  void SetImage(const Engine::Sprite& sprite);
  void SetValue(int value, const Engine::Sprite& sprite, bool jackpot);

 protected:
  void Start() override;
};

}  // namespace Poker::SuperGlendorJackpots
