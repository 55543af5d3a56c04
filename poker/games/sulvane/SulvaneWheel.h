#pragma once
// SulvaneWheel: the progressive wheel: the wheel-bonus wheel that, once it has slid into view, waits for the
// player's swipe (the swipe's direction chooses the spin's: lower left to upper right, or upper right to lower
// left, turns it anticlockwise; any other, clockwise), and spins clockwise by itself after TimeBeforeAutoSpin
// seconds without one. A message asks for the swipe (SwipeToSpin, or SpinAgain for a second spin in a round),
// wishes good luck while it turns; the pointer flap ticks as the segments pass; appear, wait and disappear sounds
// play around it.
//
// The sequence is the wheel-bonus wheel's, with state 1 held after the slide-in until the swipe wait ends it, no
// stop flash, and the meter displays unlocked when it ends.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/games/fendrix/FendrixWheel.h"

namespace Poker::Sulvane {

class SulvaneTicker;

class SulvaneWheel : public Fendrix::FendrixWheel {
 public:
  enum class MessageStates : int32_t { SwipeToSpin = 0, GoodLuck = 1, SpinAgain = 2 };
  enum class Direction : int32_t { Clockwise = 0, AntiClockwise = 1 };
  // The animators' parameters.
  static constexpr const char* Enabled = "enabled";
  static constexpr const char* MessageState = "messageState";
  static constexpr const char* PlayAnimation = "playAnimation";

  // ---- set in the scene
  Engine::Ref<Engine::Animator> MessageAnimator;
  Engine::Ref<Engine::Animator> SwipeAnimator;
  float TimeBeforeAutoSpin = 60;
  Engine::Ref<SulvaneTicker> Ticker;

  // ---- state
  bool _waitingForInput = false;
  Direction _direction = Direction::Clockwise;
  bool wheelAppeared = false;

  // The wheel of the scene, set when it is made.
  static SulvaneWheel* Instance();
  // A spin has already happened in this round.
  static bool HasAlreadySpan();

  void spin(float animDuration, int32_t endSegment) override;
  using FendrixWheel::spin;
  float calcRotationAngle(int32_t segment) override;
  void SetWinnings() override;
  void OnSpinFinished() override;
  void OnWheelVisible() override;
  void spinWithAmount(int32_t endSegment, int32_t endAmount) override;

  // A new round: the next spin asks for the swipe again.
  static void OnNewGame();
  Engine::Routine WaitForSpinStart();
  void SetSpinState();
  void PlayWheelAppearSound();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowMessage(MessageStates state);
};

}  // namespace Poker::Sulvane
