/*
 * Takes one wheel from draw to payout. SetWheelVals builds the list that GetWinValue draws from,
 * and Spin turns the wheel to the value it is given; the end of that tween runs WheelSpinComplete,
 * which stores the result, adds the winnings and starts the value's flight on the hand's view.
 * chosenWheelSegmentIndex ties the steps together: a spin or a restored result sets it, and
 * saving, copying the value and the sparkle rely on it. SlideWheel moves the wheel in and out of
 * view, but after ResetWheelRotation it does nothing until isWheelReset is cleared.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "foundation/startup/GaffChecker.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBettingSystem.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotPlayScreen.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Manager = GameStateManagerBehaviour;

// Opacity change per frame, not per second: a full fade takes about ten frames.
constexpr float kSparkleStep = 0.1f;

SuperGlendorJackpotBonusManager* Bonus() { return SuperGlendorJackpotBonusManager::GetInstance(); }
// False without a bonus manager too, so stored spins are then neither written, read nor deleted.
bool Saving() {
  const SuperGlendorJackpotBonusManager* bonus = Bonus();
  return bonus != nullptr && bonus->doSaveWheels;
}
SuperGlendorJackpotAudioManager* Audio() { return SuperGlendorJackpotAudioManager::Get(); }

// Brings an angle into one turn. fmod keeps the sign of its input, so -158 stays -158 and needs
// the extra 360 to become 202.
float Normalized(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// Zero duration places the object at once; otherwise a tween moves it. A null object is skipped,
// so a wheel without an arrow still slides.
void SetLocalY(Engine::GameObject* object, float y, float duration) {
  if (object == nullptr) return;
  if (duration <= 0) {
    Engine::Vector3 p = object->transform.localPosition;
    p.y = y;
    object->transform.localPosition = p;
  } else {
    Engine::Tweens::LocalMoveY(object, y, duration);
  }
}
}  // namespace

void SuperGlendorJackpotWheel::Start() {
  SetJackpotValue();
  HideWheelInstantly();
}

void SuperGlendorJackpotWheel::SetJackpotValue() {
  if (auto* screen = dynamic_cast<SuperGlendorJackpotPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance())) {
    screen->SetJackpotWinText(winVals[0]);
  }
}

// Sets the flag, the taps and both heights together, as SlideWheel does, but without a tween and
// without touching the view's indicators.
void SuperGlendorJackpotWheel::HideWheelInstantly() {
  revealed_ = false;
  TakeTaps(false);
  SetLocalY(gameObject(), hiddenY, 0);
  SetLocalY(arrow.Get(), arrowHiddenY, 0);
}

void SuperGlendorJackpotWheel::SetHandInterface(SuperGlendorJackpotSplitHandInterface* view) { handInterface = view; }

// Repeats each value by its weight, so a uniform pick becomes a weighted one. Weights 1, 5, 10 put
// 20000 at entry 0, 4000 at entries 1 to 5 and 2000 at entries 6 to 15: 4000 then comes up 5 times
// in 16. A weight of zero leaves its value out.
void SuperGlendorJackpotWheel::SetWheelVals(const SuperGlendorJackpotBonusManager::Weights& weights) {
  weightedWinList.clear();
  for (size_t i = 0; i < weights.size() && i < winVals.size(); ++i) {
    for (int n = 0; n < weights[i]; ++n) weightedWinList.push_back(winVals[i]);
  }
}

// An empty list yields 0, so SetWheelVals has to run before a draw.
int SuperGlendorJackpotWheel::GetWinValue() {
  if (weightedWinList.empty()) {
    Engine::Log::Warning("SuperGlendorJackpotWheel: nothing to draw");
    return 0;
  }
  if (forceJackpot) {
    // Cleared before the check, so a request made where forcing is not allowed is used up and does
    // not linger for a later spin.
    forceJackpot = false;
    if (Common::Core::GaffChecker::CanGaff()) return weightedWinList.front();
  }
  return weightedWinList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(weightedWinList.size())))];
}

// Null for an index outside the list or an unset reference; callers test the result instead of
// checking the range themselves.
SuperGlendorJackpotWheelSegment* SuperGlendorJackpotWheel::SegmentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(wheelSegments.size())) return nullptr;
  return wheelSegments[static_cast<size_t>(index)].Get();
}

// With 60 segments the first pass tries 29 down to 1, and the second starts again from 0 and
// covers the whole wheel. If both fail the result is 0, so the wheel still has somewhere to stop.
int SuperGlendorJackpotWheel::GetSegmentIndex(int value) const {
  const int n = static_cast<int>(wheelSegments.size());
  for (int i = n - 1; i >= 1; --i) {
    if (i >= n / 2) continue;
    if (const auto* segment = SegmentAt(i); segment != nullptr && segment->winValue == value) return i;
  }
  // A value shown only elsewhere on the wheel (the jackpot on segment 0) still stops where it is shown.
  for (int i = 0; i < n; ++i) {
    if (const auto* segment = SegmentAt(i); segment != nullptr && segment->winValue == value) return i;
  }
  Engine::Log::Error("No segment found...!");
  return 0;
}

// Without a face the wheel object itself turns; SetFaceAngle and Spin make the same choice, so all
// three work on one object.
float SuperGlendorJackpotWheel::FaceAngle() const {
  const Engine::GameObject* turning = face ? face.Get() : gameObject();
  return turning->transform.localEulerAngles.z;
}

void SuperGlendorJackpotWheel::SetFaceAngle(float degrees) {
  Engine::GameObject* turning = face ? face.Get() : gameObject();
  turning->transform.localEulerAngles = {0, 0, degrees};
}

void SuperGlendorJackpotWheel::Spin(int value) {
  Engine::Log::Info("Spin Wheel to get value: ", value);
  chosenValue = value;
  chosenWheelSegmentIndex = GetSegmentIndex(value);
  const float current = FaceAngle();
  const float target = CalculateRotationAngle(chosenWheelSegmentIndex);
  // The result lies from -180 up to, but not including, 180. From 350 to a target of 12: 12 - 350
  // + 180 = -158, normalized 202, less 180 gives +22, so the wheel turns on to 372 rather than
  // back by 338.
  const float delta = Normalized(target - current + 180.0f) - 180.0f;  // the shortest way round
  Engine::GameObject* turning = face ? face.Get() : gameObject();
  Engine::Tweens::Rotate(turning, {0, 0, current + delta}, spinTime)
      .SetEase(Engine::Ease::OutBack)
      .SetOvershoot(kOvershoot)
      .OnComplete([self = Engine::Ref<SuperGlendorJackpotWheel>(this)] {
        // The tween outlasts this call, so it holds a Ref and checks it before calling back into
        // the wheel.
        if (SuperGlendorJackpotWheel* wheel = self.Get()) wheel->WheelSpinComplete();
      });
  if (SuperGlendorJackpotBonusManager* bonus = Bonus()) bonus->SetWheelSpinning(true);
  if (SuperGlendorJackpotAudioManager* audio = Audio()) audio->PlayWheelSpin();
}

// Runs once the wheel is at rest, because SaveWheelWin reads the final angle from the face. A
// missing segment does not stop the payout: the value is still added, with no picture to fly and
// blue as the colour.
void SuperGlendorJackpotWheel::WheelSpinComplete() {
  const SuperGlendorJackpotWheelSegment* segment = SegmentAt(chosenWheelSegmentIndex);
  const bool jackpot = segment != nullptr && segment->isJackpot;
  if (SuperGlendorJackpotAudioManager* audio = Audio()) audio->PlayWheelSpinStop(jackpot);
  SaveWheelWin();
  // Added to the round's total, not put in its place: wheels paying 250 and 500 in one round leave
  // 750.
  Manager::SetGameSpecificWinnings(Manager::GetGameSpecificWinnings() + chosenValue);
  Engine::GameObject* copy = segment != nullptr ? CopyValueImage(*segment) : nullptr;
  if (SuperGlendorJackpotSplitHandInterface* view = handInterface.Get()) {
    view->StartRoutine(view->RevealWinningSegmentBackground(copy, segment != nullptr ? segment->wheelColor : WheelColor::Blue,
                                                            localHandRightPosCredits.x, localHandRightPosCredits.y,
                                                            kValueFlySeconds));
  }
  if (jackpot) CreateSparkleAnimation();
}

// Returns null when the picture or the grandparent is missing, so callers must allow for having no
// copy.
Engine::GameObject* SuperGlendorJackpotWheel::CopyValueImage(const SuperGlendorJackpotWheelSegment& segment) {
  Engine::GameObject* picture = segment.valueImage.Get();
  Engine::GameObject* grandparent = gameObject()->parent() != nullptr ? gameObject()->parent()->parent() : nullptr;
  if (picture == nullptr || grandparent == nullptr) return nullptr;
  // Created beside the original to start with the same placement, then moved to the grandparent,
  // so it no longer turns or slides with the wheel.
  Engine::GameObject* copy = Engine::Instantiate(*picture, picture->parent());
  copy->SetParent(grandparent, true);
  // The original is tilted with its segment; clearing the rotation sets the copy upright.
  copy->transform.localEulerAngles = {};
  copy->SetAsLastSibling();
  // The copy is only a picture, so it must not catch touches meant for what lies beneath it.
  for (Engine::Graphic* graphic : copy->GetComponentsInChildren<Engine::Graphic>()) graphic->raycastTarget = false;
  return copy;
}

// ---- stored spins ----------------------------------------------------------------------------------------------

std::string SuperGlendorJackpotWheel::KeyPrefix() const {
  const Paytable* paytable = Manager::GetActivePaytable();
  SuperGlendorJackpotSplitHandInterface* view = handInterface.Get();
  const int hand = view != nullptr ? view->GetHandIndex() : 0;
  return (paytable != nullptr ? ToString(paytable->family) : std::string("NONE")) + std::to_string(hand);
}

void SuperGlendorJackpotWheel::SaveWheelWin() {
  if (!Saving()) return;
  const std::string prefix = KeyPrefix();
  // Whole turns are dropped, so a spin that ended at 372 is stored as 12.
  Engine::Prefs::SetFloat(prefix + "_angle", Normalized(FaceAngle()));
  Engine::Prefs::SetInt(prefix + "_wheelSegment", chosenWheelSegmentIndex);
  Engine::Prefs::Save();
}

// The angle key stands for the pair, since SaveWheelWin writes both together.
void SuperGlendorJackpotWheel::DeleteLastWheelWinIfExists() {
  const std::string prefix = KeyPrefix();
  if (!Saving() || !Engine::Prefs::HasKey(prefix + "_angle")) return;
  Engine::Prefs::DeleteKey(prefix + "_angle");
  Engine::Prefs::DeleteKey(prefix + "_wheelSegment");
  Engine::Prefs::Save();
}

// Puts a stored result back on show without paying it: neither chosenValue nor the round's
// winnings change here.
void SuperGlendorJackpotWheel::GetLastWheelWinIfExists() {
  SuperGlendorJackpotSplitHandInterface* view = handInterface.Get();
  // The view gets its chance to drop the stored spin first, so the key test has to come after this
  // call.
  if (view != nullptr) view->DeleteLastWheelIfApplicable();
  const std::string prefix = KeyPrefix();
  if (!Saving() || !Engine::Prefs::HasKey(prefix + "_angle")) return;
  const float angle = Engine::Prefs::GetFloat(prefix + "_angle");
  // The default of -1 matches no segment, so an angle stored without its segment is treated as out
  // of range and deleted.
  const int index = Engine::Prefs::GetInt(prefix + "_wheelSegment", -1);
  const SuperGlendorJackpotWheelSegment* segment = SegmentAt(index);
  if (!std::isfinite(angle) || segment == nullptr) {
    Engine::Log::Warning("SuperGlendorJackpotWheel: the stored spin under ", prefix, " is out of range: deleted");
    Engine::Prefs::DeleteKey(prefix + "_angle");
    Engine::Prefs::DeleteKey(prefix + "_wheelSegment");
    Engine::Prefs::Save();
    return;
  }
  chosenWheelSegmentIndex = index;
  SetFaceAngle(angle);
  if (Engine::GameObject* copy = CopyValueImage(*segment); copy != nullptr && view != nullptr) {
    view->SetWinSegmentInstantly(copy, segment->wheelColor, localHandRightPosCredits.x, localHandRightPosCredits.y);
  }
  if (segment->isJackpot) Invoke([this] { CreateSparkleAnimation(); }, 0.4f);
  if (auto* bets = dynamic_cast<SuperGlendorJackpotBettingSystem*>(BettingSystem::GetInstance())) bets->SetBetMaxForSavedWheel();
}

// ---- the slide and the sparkle ---------------------------------------------------------------------------------

void SuperGlendorJackpotWheel::SlideWheel(bool reveal, bool manageIndicator) {
  if (isWheelReset) return;
  SuperGlendorJackpotSplitHandInterface* view = handInterface.Get();
  if (!reveal) {
    if (hideWheelDelayCoroutine) StopRoutine(hideWheelDelayCoroutine);
    hideWheelDelayCoroutine = {};
    if (manageIndicator && view != nullptr) view->ShowBonusIndicatorAgain();
  } else if (manageIndicator && view != nullptr) {
    view->HideBothIndicators();
  }
  if (sparkleInstance) {
    // A fade still running the other way would work against the new one, so it is stopped first.
    if (fadeSparkleCoroutine) StopRoutine(fadeSparkleCoroutine);
    fadeSparkleCoroutine = StartRoutine(FadeSparkle(reveal));
  }
  SetLocalY(gameObject(), reveal ? revealedY : hiddenY, kSlideSeconds);
  SetLocalY(arrow.Get(), reveal ? arrowRevealedY : arrowHiddenY, kSlideSeconds);
  revealed_ = reveal;
  TakeTaps(reveal);
}

void SuperGlendorJackpotWheel::TakeTaps(bool on) {
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (group == nullptr) group = gameObject()->AddComponent<Engine::CanvasGroup>();
  group->blocksRaycasts = on;
}

// Replaces an earlier pending hide, so the delay counts from the latest call.
void SuperGlendorJackpotWheel::StartHideWheelAfterDelayCoroutine(float seconds) {
  if (hideWheelDelayCoroutine) StopRoutine(hideWheelDelayCoroutine);
  hideWheelDelayCoroutine = StartRoutine(HideAfter(seconds));
}

Engine::Routine SuperGlendorJackpotWheel::HideAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  // Cleared before the slide, because SlideWheel stops whatever routine this handle names, and
  // here that would be the running one.
  hideWheelDelayCoroutine = {};
  SlideWheel(false, true);
}

Engine::Routine SuperGlendorJackpotWheel::FadeSparkle(bool in) {
  // Tested again after every frame, as ResetWheelRotation can remove the sparkle in the middle of
  // a fade.
  while (sparkleInstance) {
    Engine::Image* image = sparkleInstance->GetComponent<Engine::Image>();
    if (image == nullptr) co_return;
    Engine::Color c = image->color;
    c.a = std::clamp(c.a + (in ? kSparkleStep : -kSparkleStep), 0.0f, 1.0f);
    image->color = c;
    if (c.a <= 0 || c.a >= 1) co_return;
    co_await Engine::NextFrame();
  }
}

// Clears the last spin from the wheel for a new round. The stored result is left alone.
void SuperGlendorJackpotWheel::ResetWheelRotation() {
  if (sparkleInstance) Engine::Destroy(sparkleInstance.Get());
  sparkleInstance = {};
  SetFaceAngle(0);
  isWheelReset = true;
  // A hide the last round left pending (a reviewed wheel's 3.5 s) would otherwise send away the wheel this round
  // activates, its spin still owed and its SPIN button out of sight: the round would never end.
  if (hideWheelDelayCoroutine) StopRoutine(hideWheelDelayCoroutine);
  hideWheelDelayCoroutine = {};
}

// Placed over the value picture but parented beside the segment, so it moves with the wheel. An
// earlier sparkle is destroyed first, leaving at most one.
void SuperGlendorJackpotWheel::CreateSparkleAnimation() {
  const SuperGlendorJackpotWheelSegment* segment = SegmentAt(chosenWheelSegmentIndex);
  Engine::GameObject* model = sparkle.Get();
  if (segment == nullptr || model == nullptr || !segment->valueImage || segment->gameObject()->parent() == nullptr) return;
  if (sparkleInstance) Engine::Destroy(sparkleInstance.Get());
  Engine::GameObject* copy = Engine::Instantiate(*model, segment->gameObject()->parent());
  copy->SetPosition(segment->valueImage->position());
  copy->transform.localEulerAngles = {};
  copy->SetActive(true);
  copy->SetAsLastSibling();
  sparkleInstance = copy;
}

}  // namespace Poker::SuperGlendorJackpots
