/*
 * Holds one box's value and redraws its display whenever the setter runs. An increment is parked
 * in pendingMultiplierAdd while its animation plays; SetStaticMultiplier, called at the
 * animation's end or directly when none can be shown, adds it through CappedSum. In between, the
 * old display is already gone and multiplierValue still holds the old value. The landing effect is
 * started separately and reads the value only after its wait.
 */
#include "poker/games/quoravel/QuoravelMultiplyBox.h"

#include "engine/anim/Tweens.h"
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelMultiplyAnimation.h"

namespace Poker::Quoravel {

namespace {
constexpr int kTopValue = 10;    // what a sum of 7 or more becomes
constexpr int kHighestStep = 6;  // the last value reached one by one
constexpr float kLandWait = 0.5f, kPunch = 0.8f;

// Null covers an index outside the list as well as an entry with nothing to build, so callers need
// one test for "nothing to show".
const Engine::Prefab* At(const std::vector<Engine::Prefab>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)].build) return nullptr;
  return &list[static_cast<size_t>(index)];
}
}  // namespace

void QuoravelMultiplyBox::Awake() {
  if (Engine::GameObject* badge = allHands.Get()) {
    localAllHands = badge->transform.localPosition;
    badge->SetActive(false);
    const Engine::Vector3 scale = badge->transform.localScale;
    allHandsScale = {scale.x * 2, scale.y * 2, 1};
  }
  if (Engine::GameObject* anchor = multiplierSpawn.Get()) {
    const Engine::Vector3 scale = anchor->transform.localScale;
    multiplyScale = {scale.x * 2, scale.y * 2, 1};
  }
}

int QuoravelMultiplyBox::CappedSum(int value, int increment) {
  const int sum = value + increment;
  // 4 + 2 stays 6, 5 + 2 = 7 becomes 10, and 10 + 0 stays 10.
  return sum <= kHighestStep ? sum : kTopValue;
}

void QuoravelMultiplyBox::DestroyDisplay() {
  if (Engine::GameObject* shown = staticSprite.Get()) Engine::Destroy(shown);
  staticSprite = nullptr;
}

void QuoravelMultiplyBox::multiplier(int value) {
  multiplierValue = value;
  DestroyDisplay();
  Engine::GameObject* anchor = multiplierSpawn.Get();
  if (const Engine::Prefab* display = At(staticMultiplier, value); display != nullptr && anchor != nullptr) {
    Engine::GameObject* shown = Engine::Instantiate(*display, gameObject());
    shown->transform.localPosition = anchor->transform.localPosition;
    shown->transform.localScale = anchor->transform.localScale;
    staticSprite = shown;
  }
  if (value == 0) {
    if (Engine::GameObject* badge = allHands.Get()) badge->SetActive(false);
  }
}

void QuoravelMultiplyBox::AddMultiplier(int increment) {
  if (increment == 0) return;
  // The value display and the increment appear at the same anchor, so the old value goes before
  // "+n" is shown.
  DestroyDisplay();
  if (Engine::GameObject* running = plus.Get()) Engine::Destroy(running);
  plus = nullptr;
  pendingMultiplierAdd = increment;
  QuoravelAudioManagerBehaviour::PlayMultiplier(increment + multiplierValue);
  Engine::GameObject* anchor = multiplierSpawn.Get();
  const Engine::Prefab* animation = At(plusAnim, increment);
  if (animation == nullptr || anchor == nullptr) {
    SetStaticMultiplier();  // nothing to wait for: the increment lands at once
    return;
  }
  Engine::GameObject* shown = Engine::Instantiate(*animation, gameObject());
  shown->transform.localPosition = anchor->transform.localPosition;
  QuoravelMultiplyAnimation* hook = shown->GetComponent<QuoravelMultiplyAnimation>();
  // The hook's callback is what lands the increment. Without it the increment would stay pending
  // and the box would show no value.
  if (hook == nullptr) hook = shown->AddComponent<QuoravelMultiplyAnimation>();
  hook->box = this;
  plus = shown;
}

void QuoravelMultiplyBox::SetStaticMultiplier() {
  if (Engine::GameObject* running = plus.Get()) Engine::Destroy(running);
  plus = nullptr;
  // Taken and cleared before the setter runs, so a further call adds 0 and leaves the value as it
  // is.
  const int increment = pendingMultiplierAdd;
  pendingMultiplierAdd = 0;
  multiplier(CappedSum(multiplierValue, increment));
}

void QuoravelMultiplyBox::DoLandAnimation() { StartRoutine(PlayLandAnimation()); }

Engine::Routine QuoravelMultiplyBox::PlayLandAnimation() {
  // The manager starts this together with the drop, which also takes 0.5 s, so the effect begins
  // as the box arrives. The value is tested after the wait, and a box of 0 or 1 stays silent.
  co_await Engine::Seconds(kLandWait);
  if (multiplierValue <= 1) co_return;
  if (Engine::GameObject* badge = allHands.Get()) {
    badge->transform.localPosition = localAllHands;
    badge->SetActive(true);
    Engine::Tweens::PunchRotation(badge, allHandsRotate, kPunch, 1, 0);
    Engine::Tweens::PunchScale(badge, allHandsScale, kPunch, 1, 0);
  }
  if (Engine::GameObject* shown = staticSprite.Get()) {
    Engine::Tweens::PunchRotation(shown, multiplyRotate, kPunch, 1, 0);
    Engine::Tweens::PunchScale(shown, multiplyScale, kPunch, 1, 0);
  }
  QuoravelAudioManagerBehaviour::PlayMultiplierMain(multiplierValue);
}

}  // namespace Poker::Quoravel
