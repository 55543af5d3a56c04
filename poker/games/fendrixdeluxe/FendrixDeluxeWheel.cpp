/*
 * Runs one bonus spin as a chain of callbacks: spin stores its arguments and starts the slide
 * down, and each later step is started by the end of a tween, the rotation or a timer. The
 * rotation itself comes from the base class, which reports its end through completeHandler. The
 * feature and the audio manager are looked up at each use and skipped when absent.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"

namespace Poker::FendrixDeluxe {


namespace {
// A UI object's local y, its anchored place brought up to date first.
float LocalY(const Engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<Engine::RectTransform>()) rect->Sync();
  return object.transform.localPosition.y;
}
}  // namespace

void FendrixDeluxeWheel::Awake() {
  // Read before any slide moves the wheel: this is where HideWheel returns it, and where it spins
  // if targetPoint is missing.
  originalYPosition = LocalY(*gameObject());
  PlaySparklesAnimator(false);
}

void FendrixDeluxeWheel::PlaySparklesAnimator(bool on) {
  if (Engine::Animator* animator = sparklesAnimator.Get()) animator->SetBool("doPlay", on);
}

void FendrixDeluxeWheel::spin(float animDuration, int32_t endSegment) {
  spinDuration = animDuration;
  targetSegment = endSegment;
  RevealWheel();
}

void FendrixDeluxeWheel::RevealWheel() {
  phase = State::MovingDown;
  const Engine::GameObject* point = targetPoint.Get();
  const float y = point != nullptr ? LocalY(*point) : originalYPosition;
  Engine::Ref<FendrixDeluxeWheel> self(this);
  Engine::Tweens::LocalMoveY(gameObject(), y, inDuration).OnComplete([self] {
    if (FendrixDeluxeWheel* wheel = self.Get()) wheel->OnWheelRevealed();
  });
}

void FendrixDeluxeWheel::OnWheelRevealed() {
  phase = State::Spinning;
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->StopBonusLoop();
  Engine::Ref<FendrixDeluxeWheel> self(this);
  // Subscribed before the rotation starts and removed in OnSpinComplete; a handler left behind
  // would run that step twice on the next spin.
  spinComplete_ = completeHandler.Add([self] {
    if (FendrixDeluxeWheel* wheel = self.Get()) wheel->OnSpinComplete();
  });
  doRotate(spinDuration, targetSegment);
}

void FendrixDeluxeWheel::OnSpinComplete() {
  completeHandler.Remove(spinComplete_);
  phase = State::WaitingToMoveUp;
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->PlayWheelStop();
  PlaySparklesAnimator(true);
  Invoke("HideWheel", [this] { HideWheel(); }, waitDuration);
}

void FendrixDeluxeWheel::HideWheel() {
  phase = State::MovingUp;
  Engine::Ref<FendrixDeluxeWheel> self(this);
  Engine::Tweens::LocalMoveY(gameObject(), originalYPosition, outDuration).OnComplete([self] {
    if (FendrixDeluxeWheel* wheel = self.Get()) wheel->OnWheelHidden();
  });
  // Runs as the slide up begins, since the tween calls back only when it has finished.
  if (FendrixDeluxeBonusFeature* feature = FendrixDeluxeBonusFeature::Instance()) feature->OnHideWheel();
}

void FendrixDeluxeWheel::OnWheelHidden() {
  phase = State::Inactive;
  PlaySparklesAnimator(false);
  gameObject()->transform.localEulerAngles = {0, 0, 0};
  if (FendrixDeluxeBonusFeature* feature = FendrixDeluxeBonusFeature::Instance()) feature->OnWheelSpinComplete();
  // The face angle and _lastSegment are reset together so that they still agree when the next spin
  // starts.
  if (Engine::GameObject* face = wheel.Get()) face->transform.localEulerAngles = {0, 0, 0};
  _lastSegment = 0;
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->PlaySpinMusic();
}

}  // namespace Poker::FendrixDeluxe
