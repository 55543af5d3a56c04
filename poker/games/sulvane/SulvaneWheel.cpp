/*
 * Puts a player's swipe between the wheel's slide-in and its spin. Update handles state 1 itself
 * and starts WaitForSpinStart, which settles _direction and moves on to state 2; in the other
 * states the base Update runs. spin and calcRotationAngle both read _direction, so it must be
 * settled before the spin begins. Whether the round has already had a spin is class-wide state,
 * cleared by OnNewGame and by Awake.
 */
#include "poker/games/sulvane/SulvaneWheel.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "poker/games/sulvane/SulvaneAudioManager.h"
#include "poker/games/sulvane/SulvaneTicker.h"
#include "poker/games/sulvane/SulvaneValueDisplay.h"

namespace Poker::Sulvane {

namespace {
constexpr float kAppearSoundDelay = 0.2f;

struct ClassWide {
  bool HasAlreadySpan = false;
};
ClassWide& State() {
  static ClassWide state;
  static const bool registered = Engine::Statics::Register([] { state = {}; });
  (void)registered;
  return state;
}
}  // namespace

SulvaneWheel* SulvaneWheel::Instance() { return Engine::InstanceSlot<SulvaneWheel>::Get(); }
bool SulvaneWheel::HasAlreadySpan() { return State().HasAlreadySpan; }
void SulvaneWheel::OnNewGame() { State().HasAlreadySpan = false; }

void SulvaneWheel::Awake() {
  Engine::InstanceSlot<SulvaneWheel>::Set(this);
  State() = {};  // fresh with every scene load
}

void SulvaneWheel::OnDestroy() { Engine::InstanceSlot<SulvaneWheel>::Release(this); }

void SulvaneWheel::ShowMessage(MessageStates state) {
  if (Engine::Animator* message = MessageAnimator.Get()) {
    message->SetInteger(MessageState, static_cast<int>(state));
    message->SetTrigger(PlayAnimation);
  }
}

void SulvaneWheel::spinWithAmount(int32_t endSegment, int32_t endAmount) {
  if (Engine::Animator* swipe = SwipeAnimator.Get()) swipe->SetBool(Enabled, true);
  // The message is chosen before the flag is set; otherwise a round's first spin would already say
  // SpinAgain.
  ShowMessage(HasAlreadySpan() ? MessageStates::SpinAgain : MessageStates::SwipeToSpin);
  State().HasAlreadySpan = true;
  FendrixWheel::spinWithAmount(endSegment, endAmount);
}

void SulvaneWheel::OnWheelVisible() {
  FendrixWheel::OnWheelVisible();
  // Update calls this on every frame of state 1; the flag lets the sound be scheduled once per
  // appearance, until state 4 clears it.
  if (wheelAppeared) return;
  wheelAppeared = true;
  Engine::Ref<SulvaneWheel> self(this);
  Invoke([self] {
    if (SulvaneWheel* wheel = self.Get()) wheel->PlayWheelAppearSound();
  }, kAppearSoundDelay);
}

void SulvaneWheel::PlayWheelAppearSound() { SulvaneAudioManager::PlayWheelAppear(); }

void SulvaneWheel::Update() {
  if (state == 1) {
    OnWheelVisible();
    UpdateMoveWheelDown();
    // The slide-in frames clear the flag left set by an earlier spin. The first frame after
    // InDuration sets it again, so one swipe wait is started per slide-in and not one per frame.
    if (!Passed(InDuration)) {
      _waitingForInput = false;
    } else if (!_waitingForInput) {
      _direction = Direction::Clockwise;
      _waitingForInput = true;
      SulvaneAudioManager::PlayWheelWaiting();
      StartRoutine(WaitForSpinStart());
    }
    return;  // the swipe wait moves the sequence on
  }
  if (state == 4 && wheelAppeared) {
    SulvaneAudioManager::PlayWheelDisappear();
    wheelAppeared = false;
  }
  FendrixWheel::Update();
}

Engine::Routine SulvaneWheel::WaitForSpinStart() {
  float elapsed = 0;
  bool pressed = false;
  Engine::Vector2 from{};
  _direction = Direction::Clockwise;
  while (true) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    const Engine::Input::PrimaryPointer& pointer = Engine::Input::primary();
    // A release counts only after a press seen by this wait, so a finger already down when it
    // starts cannot spin the wheel by lifting.
    if (!pressed && pointer.pressedThisFrame) {
      pressed = true;
      from = pointer.position;
    }
    if (pressed && pointer.releasedThisFrame) {
      // Right and up together, or left and down together (no movement counting as left or down), turn it the
      // other way: the face follows the finger.
      const Engine::Vector2 move = pointer.position - from;
      // A move of (30, 40) or (-30, -40) gives AntiClockwise and (30, -40) gives Clockwise. A
      // plain tap, (0, 0), also ends the wait, as AntiClockwise.
      _direction = (move.x > 0) == (move.y > 0) ? Direction::AntiClockwise : Direction::Clockwise;
      break;
    }
    // The timeout leaves the Clockwise set above, even if a press is still held.
    if (elapsed >= TimeBeforeAutoSpin) break;
  }
  SetSpinState();
}

void SulvaneWheel::SetSpinState() {
  IsSpinning = false;
  state = 2;
  // The clock restarts here because the wait may have lasted up to TimeBeforeAutoSpin seconds.
  StartTime = Now();
}

void SulvaneWheel::spin(float animDuration, int32_t endSegment) {
  if (Engine::Animator* swipe = SwipeAnimator.Get()) swipe->SetBool(Enabled, false);
  ShowMessage(MessageStates::GoodLuck);
  if (SulvaneTicker* ticker = Ticker.Get()) ticker->SetEnabled(true, _direction == Direction::AntiClockwise);
  YorrelWheel::spin(animDuration, endSegment);
}

float SulvaneWheel::calcRotationAngle(int32_t segment) {
  if (_direction == Direction::Clockwise) return FendrixWheel::calcRotationAngle(segment);
  const int32_t n = numberOfSegments;
  if (n < 1) return 0;
  // The result is in whole turns: segment 3 of 12 with 5 turns gives 0.25 + 5 = 5.25.
  return static_cast<float>(segment % n) / static_cast<float>(n) + static_cast<float>(numberOfTurns());
}

void SulvaneWheel::OnSpinFinished() {
  // No flash here: the flap comes to rest.
  if (SulvaneTicker* ticker = Ticker.Get()) ticker->SetEnabled(false, _direction == Direction::AntiClockwise);
}

void SulvaneWheel::SetWinnings() {
  // The unlock raises the lock event, so the displays re-read the meters before the base step
  // runs.
  SulvaneValueDisplay::SetLock(false);
  FendrixWheel::SetWinnings();
}

}  // namespace Poker::Sulvane
