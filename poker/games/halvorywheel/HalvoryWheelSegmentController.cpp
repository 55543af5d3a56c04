/*
 * Dresses the highlight in the winning segment's colour and value, then runs a timed show of three
 * fireworks around a pulsing value. SetWinningSegment picks the pictures, Animate plays the show
 * and calls back, and Reset restores the resting state. Two routines run side by side and share
 * pulseValue: Pulse raises it and loops on it, and SegmentRoutine clears it to end the loop.
 */
#include "poker/games/halvorywheel/HalvoryWheelSegmentController.h"

#include <utility>

#include "engine/anim/Tweens.h"

namespace Poker::HalvoryWheel {

namespace {
void Show(const Engine::Ref<Common::Core::UI::FrameAnimator>& animator, bool shown) {
  if (Common::Core::UI::FrameAnimator* a = animator.Get()) a->gameObject()->SetActive(shown);
}
// A missing animator counts as length 0, so SegmentRoutine moves on without it and still reaches
// its callback.
float LengthOf(const Engine::Ref<Common::Core::UI::FrameAnimator>& animator) {
  const Common::Core::UI::FrameAnimator* a = animator.Get();
  return a != nullptr ? a->Length() : 0;
}
}  // namespace

void HalvoryWheelSegmentController::Awake() {
  // Saved before a pulse can change it, for Reset to put back.
  if (Engine::Image* image = value.Get()) valueStartScale = image->gameObject()->transform.localScale;
  Show(fireworks1, false);
  Show(fireworks2, false);
  Show(fireworks3, false);
  EnableSegment(false);
}

Engine::Sprite HalvoryWheelSegmentController::GetBackground(BackgroundColourType type) const {
  switch (type) {
    case BackgroundColourType::Red: return redBackground;
    case BackgroundColourType::Blue: return blueBackground;
    case BackgroundColourType::White: return whiteBackground;
    case BackgroundColourType::Yellow: return yellowBackground;
  }
  return {};
}

void HalvoryWheelSegmentController::EnableSegment(bool shown) {
  if (Engine::GameObject* highlight = segment.Get()) highlight->SetActive(shown);
}

// The two lists are checked separately: an index outside one leaves that image's old sprite, and
// the highlight shows either way.
void HalvoryWheelSegmentController::SetWinningSegment(int index) {
  const size_t i = static_cast<size_t>(index);
  if (Engine::Image* image = background.Get(); image != nullptr && index >= 0 && i < backgroundColours.size()) {
    image->sprite = GetBackground(backgroundColours[i]);
  }
  if (Engine::Image* image = value.Get(); image != nullptr && index >= 0 && i < values.size()) image->sprite = values[i];
  EnableSegment(true);
}

void HalvoryWheelSegmentController::Animate(std::function<void()> callback) { StartRoutine(SegmentRoutine(std::move(callback))); }

Engine::Routine HalvoryWheelSegmentController::SegmentRoutine(std::function<void()> callback) {
  StartRoutine(Pulse());
  co_await Engine::Seconds(0.3f);
  Show(fireworks1, true);
  co_await Engine::Seconds(LengthOf(fireworks1));
  Show(fireworks2, true);
  Show(fireworks1, false);
  co_await Engine::Seconds(LengthOf(fireworks2));
  // Each burst shows before the previous one hides, so there is no gap. The third is still on when
  // the callback runs and stays until Reset.
  Show(fireworks3, true);
  Show(fireworks2, false);
  pulseValue = false;
  if (callback) callback();
}

Engine::Routine HalvoryWheelSegmentController::Pulse() {
  Engine::Image* image = value.Get();
  if (image == nullptr) co_return;
  Engine::Ref<Engine::GameObject> object(image->gameObject());
  pulseValue = true;
  // The flag is read only between cycles, so 0.35 s up to 1.2 and 0.35 s down to 0.7 run out
  // before the value eases to 1. The object is checked again after each wait because it may be
  // gone by then.
  while (pulseValue && object) {
    Engine::Tweens::Scale(object.Get(), 1.2f, 0.35f).SetEase(Engine::Ease::OutSine);
    co_await Engine::Seconds(0.35f);
    if (!object) co_return;
    Engine::Tweens::Scale(object.Get(), 0.7f, 0.35f).SetEase(Engine::Ease::InSine);
    co_await Engine::Seconds(0.35f);
  }
  if (Engine::GameObject* o = object.Get()) Engine::Tweens::Scale(o, 1.0f, 0.175f).SetEase(Engine::Ease::OutSine);
}

void HalvoryWheelSegmentController::Reset() {
  if (Engine::Image* image = value.Get()) {
    // Killed first, or a running tween would write over the restored scale.
    Engine::Tweens::Kill(image->gameObject());
    image->gameObject()->transform.localScale = valueStartScale;
  }
  Show(fireworks3, false);
  if (Engine::Image* image = background.Get(); image != nullptr && segment) {
    image->gameObject()->SetParent(segment.Get(), false);
    image->gameObject()->SetAsFirstSibling();
  }
  EnableSegment(false);
}

}  // namespace Poker::HalvoryWheel
