#pragma once
// The prizes painted on the wheel's eleven segments (MorvaneWheelWheelSegmentController, one MorvaneWheelSegment
// per segment): each segment has its background colour and its text colour (black or red digits) from the scene,
// and shows the decimal digits of its prize, most significant first.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelSegment : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> segmentBackground;
  std::vector<Engine::Ref<Engine::Image>> digits;  // left to right
  Engine::Ref<Engine::GameObject> sparkleAnimation;

  void SetSegmentLayout(const Engine::Sprite& background, const std::vector<Engine::Sprite>& digitSprites);
  void SetSegmentBackground(const Engine::Sprite& background);
  // Digit image j shows sprite j; the images past the sprites are hidden.
  void SetSegmentDigits(const std::vector<Engine::Sprite>& digitSprites);
  void PlaySparkleAnimation();
  void ResetSparkleAnimation();
};

class MorvaneWheelWheelSegmentController : public Engine::Behaviour {
 public:
  enum class BackgroundColourType { Red = 0, Blue = 1, White = 2, Yellow = 3 };
  enum class TextColourType { Black = 0, Red = 1 };

  // ---- set in the scene
  Engine::Sprite redBackground, yellowBackground, blueBackground, whiteBackground;
  std::vector<Engine::Sprite> blackNumbers, redNumbers;  // digits 0 to 9
  std::vector<Engine::Ref<MorvaneWheelSegment>> wheelSegments;  // in segment order
  std::vector<BackgroundColourType> backgroundColours;          // one per segment
  std::vector<TextColourType> textColours;                      // one per segment

  static MorvaneWheelWheelSegmentController* Instance();

  // One prize per segment.
  void SetAllSegmentLayouts(const std::vector<int32_t>& prizes);
  // The decimal digits, most significant first; none for 0 or less.
  static std::vector<int> GetListForSegmentNumbers(int win);
  Engine::Sprite GetSegmentBackgroundSprite(int segment) const;
  std::vector<Engine::Sprite> GetTextSprites(int segment, const std::vector<int>& digits) const;
  Engine::Sprite GetBackground(BackgroundColourType type) const;
  const std::vector<Engine::Sprite>& GetTextColour(TextColourType type) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Games::Poker::MorvaneWheel
