/*
 * Runs the wheel phase as a chain: ShowWheel starts Raise, Raise opens the wait for a swipe in
 * Update, and Spin hands the prize's segment to the wheel. The wheel's completion event leads
 * through WheelStopped and the segment animation to Lower and EndPhase, which lets the round
 * continue. The branches for a missing wheel, segment or segment controller also go through Lower,
 * so the phase still ends. The phaseRunning and listening flags keep stops and input from outside
 * their time from having an effect.
 */
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvorywheel/HalvoryWheelAudioManager.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"
#include "poker/games/halvorywheel/HalvoryWheelSegmentController.h"
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"

namespace Poker::HalvoryWheel {

namespace {
void Show(const Engine::Ref<Common::Core::UI::FrameAnimator>& animator, bool shown) {
  if (Common::Core::UI::FrameAnimator* a = animator.Get()) a->gameObject()->SetActive(shown);
}
}  // namespace

HalvoryWheel_WheelController* HalvoryWheel_WheelController::_instance() {
  return Engine::InstanceSlot<HalvoryWheel_WheelController>::Get();
}

std::optional<int32_t> HalvoryWheel_WheelController::SegmentOf(int32_t prize) {
  const int segment = HalvoryWheelWeights::SegmentOf(prize);
  if (segment < 0) return std::nullopt;
  return segment;
}

Direction HalvoryWheel_WheelController::DirectionOf(Engine::Vector2 press, Engine::Vector2 release) {
  const float dx = press.x - release.x, dy = press.y - release.y;
  // A press at (100, 100) released at (300, 50) gives dx = -200 and dy = 50, mixed signs, so
  // clockwise. Zero sides with the positive values: dx = 0 with dy = -50 is clockwise too.
  return (dx >= 0 && dy >= 0) || (dx < 0 && dy < 0) ? Direction::AntiClockwise : Direction::Clockwise;
}

void HalvoryWheel_WheelController::Awake() { Engine::InstanceSlot<HalvoryWheel_WheelController>::Set(this); }

void HalvoryWheel_WheelController::OnDestroy() { Engine::InstanceSlot<HalvoryWheel_WheelController>::Release(this); }

Engine::RectTransform* HalvoryWheel_WheelController::Rect() const { return gameObject()->GetComponent<Engine::RectTransform>(); }

void HalvoryWheel_WheelController::Start() {
  // Has to be read before the first Raise moves the panel, as Lower returns to this height.
  if (Engine::RectTransform* rect = Rect()) startPosY = rect->anchoredPosition().y;
  Show(swipeToSpin, false);
  Show(goodLuckIn, false);
  Show(goodLuckRepeat, false);
}

void HalvoryWheel_WheelController::OnEnable() {
  if (HalvoryWheel_Wheel* w = wheel.Get()) {
    Engine::Ref<HalvoryWheel_WheelController> self(this);
    // The handle is kept so that OnDisable can take the listener off again; otherwise re-enabling
    // would add a second one and each stop would be handled twice.
    stopHandle_ = w->OnSpinComplete.Add([self] {
      if (HalvoryWheel_WheelController* c = self.Get()) c->WheelStopped();
    });
  }
}

void HalvoryWheel_WheelController::OnDisable() {
  if (HalvoryWheel_Wheel* w = wheel.Get()) w->OnSpinComplete.Remove(stopHandle_);
}

void HalvoryWheel_WheelController::ShowWheel() {
  phaseRunning = true;
  StartRoutine(Raise());
}

Engine::Routine HalvoryWheel_WheelController::Raise() {
  HalvoryWheelAudioManager::PlayWheelAppearSound();
  co_await Engine::Seconds(0.5f);
  Engine::RectTransform* rect = Rect();
  const Engine::RectTransform* raised = moveToPos.Get();
  // Without a place to rise to, the move is skipped but the phase goes on to the swipe.
  if (rect != nullptr && raised != nullptr) {
    co_await Engine::Tweens::AnchorPosY(rect, raised->anchoredPosition().y, 1).WaitForCompletion();
  }
  HalvoryWheelAudioManager::PlayWheelAnticipationSound();
  // Cleared before listening is set, because Update acts on both at once: after a timeout waited_
  // is still at 120 or more and would spin the next wheel immediately.
  waited_ = 0;
  press_.reset();
  listening = true;
  Show(swipeToSpin, true);
}

void HalvoryWheel_WheelController::Update() {
  if (!listening) return;
  waited_ += Engine::Time::deltaTime();
  if (!press_) {
    // A release counts only after a press seen while listening, so a button already down when the
    // wait began does not spin the wheel by being let go.
    if (Engine::Input::GetMouseButtonDown(0)) press_ = Engine::Input::mousePosition();
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    _direction = DirectionOf(*press_, Engine::Input::mousePosition());
    Spin();
    return;
  }
  // Also reached while the button is held down, so a press without a release cannot stretch the
  // wait.
  if (waited_ >= kSwipeWaitSeconds) Spin();
}

void HalvoryWheel_WheelController::Spin() {
  // Cleared first so that the next Update cannot start a second spin.
  listening = false;
  const int32_t prize = HalvoryWheelBonusLogic::WheelWin();
  const std::optional<int32_t> segment = SegmentOf(prize);
  HalvoryWheel_Wheel* w = wheel.Get();
  if (!segment || w == nullptr) {
    Engine::Log::Error("HalvoryWheel_WheelController: no segment shows the prize ", prize, "; the wheel sinks unspun");
    HalvoryWheelAudioManager::StopWheelAnticipationSound();
    Show(swipeToSpin, false);
    StartRoutine(Lower());
    return;
  }
  GameStateManagerBehaviour::SetGameSpecificWinnings(prize);
  // Set before Spin, since the angle to turn to is computed from it.
  w->_direction = _direction;
  w->Spin(*segment);
  Show(swipeToSpin, false);
  StartRoutine(GoodLuck());
  HalvoryWheelAudioManager::PlaySpinSound();
}

Engine::Routine HalvoryWheel_WheelController::GoodLuck() {
  Show(goodLuckIn, true);
  if (Common::Core::UI::FrameAnimator* intro = goodLuckIn.Get()) {
    // The intro is looked up anew on each frame of the wait, as it may be destroyed in the
    // meantime; the wait then simply ends.
    intro->Play();
    while (goodLuckIn && goodLuckIn->IsPlaying()) co_await Engine::NextFrame();
  }
  Show(goodLuckIn, false);
  Show(goodLuckRepeat, true);
}

void HalvoryWheel_WheelController::WheelStopped() {
  // A stop outside a phase, such as a wheel turned by something else, must not move the panel or
  // continue the round.
  if (!phaseRunning) return;
  HalvoryWheelAudioManager::PlayWheelStop();
  HalvoryWheel_Wheel* w = wheel.Get();
  HalvoryWheelSegmentController* segments = segmentController.Get();
  if (segments == nullptr || w == nullptr) {
    StartRoutine(Lower());
    return;
  }
  segments->SetWinningSegment(w->lastSegment);
  // The lit background turns with the wheel until the phase ends.
  if (Engine::Image* back = segments->background.Get(); back != nullptr && w->wheel) {
    back->gameObject()->SetParent(w->wheel.Get(), true);
    back->gameObject()->SetSiblingIndex(1);
  }
  Engine::Ref<HalvoryWheel_WheelController> self(this);
  // The wheel sinks only once the segment animation reports its end.
  segments->Animate([self] {
    if (HalvoryWheel_WheelController* c = self.Get()) c->StartRoutine(c->Lower());
  });
}

Engine::Routine HalvoryWheel_WheelController::Lower() {
  // Leaves the result in view for a second before the one-second descent.
  co_await Engine::Seconds(1);
  HalvoryWheelAudioManager::PlayWheelDisappearSound();
  if (Engine::RectTransform* rect = Rect()) co_await Engine::Tweens::AnchorPosY(rect, startPosY, 1).WaitForCompletion();
  EndPhase();
}

void HalvoryWheel_WheelController::EndPhase() {
  phaseRunning = false;
  Show(goodLuckRepeat, false);
  if (HalvoryWheelSegmentController* segments = segmentController.Get()) segments->Reset();
  // Continue comes before OnSpinComplete so that the prize is in the total when the listeners hear
  // of it. The wheel is reset last, because the next spin reckons its angle from rest.
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
  if (!OnSpinComplete.Empty()) OnSpinComplete.Raise();
  if (HalvoryWheel_Wheel* w = wheel.Get()) w->ResetWheel();
}

}  // namespace Poker::HalvoryWheel
