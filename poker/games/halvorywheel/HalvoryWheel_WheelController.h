#pragma once
// HalvoryWheel_WheelController: the wheel phase of a round that drew a wheel spin, run while the game-state
// controller holds collect winnings. The wheel rises, loops its anticipation sound and waits for a swipe (or
// 120 s); the prize, drawn at the deal, goes into the round's game-specific winnings as the spin starts; the wheel
// turns in the swipe's direction onto the prize's segment, the segment lights with fireworks, the wheel sinks,
// the machine goes on (collect winnings adds the prize to the total) and OnSpinComplete tells the dealer, which
// rolls the prize up.
//
// Swipe: dx = press x - release x, dy = press y - release y; both >= 0 or both < 0 spin anticlockwise (a tap, dx
// = dy = 0, too), otherwise clockwise. Without a release in 120 s the wheel spins in the last direction.
// A prize no segment shows (never drawn; forced prizes are checked at the roll) skips the spin and pays nothing
// here, so the round never waits on a wheel that cannot stop.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/halvorywheel/HalvoryWheel_Wheel.h"
#include "shell/effects/FrameAnimator.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelSegmentController;

class HalvoryWheel_WheelController : public Engine::Behaviour {
 public:
  using OnSpinCompleteHandler = Engine::Event<>;
  static constexpr float kSwipeWaitSeconds = 120;

  // ---- set in the scene
  Engine::Ref<HalvoryWheel_Wheel> wheel;
  Engine::Ref<Engine::RectTransform> moveToPos;  // the raised place
  Engine::Ref<Common::Core::UI::FrameAnimator> swipeToSpin, goodLuckIn, goodLuckRepeat;
  Engine::Ref<HalvoryWheelSegmentController> segmentController;

  // ---- state
  float startPosY = 0;  // the lowered height, taken at start
  Direction _direction = Direction::Clockwise;
  OnSpinCompleteHandler OnSpinComplete;
  bool phaseRunning = false;
  bool listening = false;  // waiting for the swipe

  static HalvoryWheel_WheelController* _instance();
  // The segment that shows the prize; nullopt for a prize no segment shows.
  static std::optional<int32_t> SegmentOf(int32_t prize);
  // The swipe rule above.
  static Direction DirectionOf(Engine::Vector2 press, Engine::Vector2 release);

  void ShowWheel();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine Raise();
  void Spin();
  void WheelStopped();
  Engine::Routine GoodLuck();
  Engine::Routine Lower();
  void EndPhase();
  Engine::RectTransform* Rect() const;

  float waited_ = 0;
  std::optional<Engine::Vector2> press_;
  Engine::EventHandle stopHandle_;
};

}  // namespace Poker::HalvoryWheel
