#pragma once
// HalvoryWheelSegmentController: the highlight of the segment the wheel stopped on: its background in the
// segment's colour and its value picture, which turn with the wheel while fireworks go off and the value pulses,
// until Reset puts them back under the highlight and hides it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shell/effects/FrameAnimator.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelSegmentController : public Engine::Behaviour {
 public:
  enum class BackgroundColourType { Red = 0, Blue = 1, White = 2, Yellow = 3 };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> segment;  // the highlight
  Engine::Ref<Engine::Image> background, value;
  Engine::Sprite redBackground, yellowBackground, blueBackground, whiteBackground;
  Engine::Ref<Common::Core::UI::FrameAnimator> fireworks1, fireworks2, fireworks3;
  std::vector<BackgroundColourType> backgroundColours;  // one per segment
  std::vector<Engine::Sprite> values;                   // one per segment

  // ---- state
  Engine::Vector3 valueStartScale{1, 1, 1};
  bool pulseValue = false;

  void SetWinningSegment(int index);
  void Animate(std::function<void()> callback);
  void Reset();
  void EnableSegment(bool shown);
  Engine::Sprite GetBackground(BackgroundColourType type) const;

 protected:
  void Awake() override;

 private:
  Engine::Routine SegmentRoutine(std::function<void()> callback);
  Engine::Routine Pulse();
};

}  // namespace Poker::HalvoryWheel
