/*
 * Brings the won wheel to the front and leaves it there alone: the carousel comes down, makes at
 * most one turn, lets go of the selected wheel, rises with the other two and hands over to the
 * bonus manager's ReadyToSpin. SetFirstTurn writes the targets, scales and speeds through Place,
 * and RotateCarousel moves the wheels towards them frame by frame. selectedWheelIndex has to be
 * set before StartCarousel and kept until the wheel is reattached, as it tells which wheel was
 * detached.
 */
#include "poker/games/ardemon/ArdemonCarousel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "poker/games/ardemon/ArdemonAudioManager.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"

namespace Poker::Ardemon {

namespace {
// Ends exactly on the target and not just near it; RotateCarousel depends on this, since it tests
// for arrival with an exact comparison.
float MoveTowards(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}
float Step(float speed) { return speed * Engine::Time::deltaTime(); }
ArdemonAudioManager* Audio() { return ArdemonAudioManager::GetInstance(); }
}  // namespace

ArdemonCarousel* ArdemonCarousel::GetInstance() { return Engine::InstanceSlot<ArdemonCarousel>::Get(); }
void ArdemonCarousel::Awake() { Engine::InstanceSlot<ArdemonCarousel>::Set(this); }
void ArdemonCarousel::OnDestroy() { Engine::InstanceSlot<ArdemonCarousel>::Release(this); }

// Takes the wheels' present positions as the three slots: wheel 0 left, wheel 1 right, wheel 2
// centre. It must therefore run while they are at rest, because after a turn the slots would be
// recorded swapped.
void ArdemonCarousel::TakePlaces() {
  const auto at = [this](int i) {
    Engine::GameObject* w = wheels[static_cast<size_t>(i)].Get();
    return w != nullptr ? w->transform.localPosition : Engine::Vector3{};
  };
  leftPosition = at(0);
  rightPosition = at(1);
  centerPosition = at(2);
  wheelSpeeds = {carouselSpeed, carouselSpeed, carouselSpeed};
}

void ArdemonCarousel::SetCurrentWheelIndex(int32_t type) {
  // Type 2 selects index 1. A type outside 1 to 3 is stored below but leaves the selected wheel as
  // it was.
  if (type >= 1 && type <= 3) selectedWheelIndex = type - 1;
  currentWheelType = type;
}

bool ArdemonCarousel::IsLowered() const { return gameObject()->transform.localPosition.y <= revealPointY; }

Engine::Routine ArdemonCarousel::LowerCarousel() {
  while (!IsLowered()) {
    Engine::Vector3& at = gameObject()->transform.localPosition;
    at.y = MoveTowards(at.y, revealPointY, Step(moveSpeedDown));
    co_await Engine::NextFrame();
  }
}

void ArdemonCarousel::StartCarousel() {
  // Wheels 0 and 1 rest beside the centre, so a single turn left or right brings either to the
  // front. Wheel 2 is already there and goes straight to the end of the rotation.
  if (selectedWheelIndex == 0 || selectedWheelIndex == 1) {
    numberOfTurns = selectedWheelIndex == 0 ? -1 : 1;
    SetFirstTurn();
    StartRoutine(RotateCarousel());
    return;
  }
  numberOfTurns = 0;
  RotationComplete();
}

void ArdemonCarousel::Place(int wheel, Engine::Vector3 target, float z, Engine::Vector3 scale, float speed) {
  const size_t i = static_cast<size_t>(wheel);
  wheelTargetPositions[i] = target;
  // Depth changes at once while x, y and scale move over several frames, so the wheels overlap
  // correctly from the start of the turn. The z of the target itself is not used.
  if (Engine::GameObject* w = wheels[i].Get()) w->transform.localPosition.z = z;
  wheelTargetScales[i] = scale;
  wheelSpeeds[i] = speed;
}

void ArdemonCarousel::SetFirstTurn() {
  if (ArdemonAudioManager* audio = Audio()) audio->PlayWheelSwitch();
  // For wheel 0 the left wheel comes to the centre, the centre one goes right, and the right one
  // crosses behind them to the left, a longer way with its own speed. The other branch mirrors
  // this for wheel 1.
  if (numberOfTurns == -1) {
    Place(0, centerPosition, frontZPos, frontScale, carouselSpeed);
    Place(1, leftPosition, backZPos, backScale, carouselSpeedBack);
    Place(2, rightPosition, midZPos, backScale, carouselSpeed);
  } else {
    Place(0, rightPosition, backZPos, backScale, carouselSpeedBack);
    Place(1, centerPosition, frontZPos, frontScale, carouselSpeed);
    Place(2, leftPosition, midZPos, backScale, carouselSpeed);
  }
}

Engine::Routine ArdemonCarousel::RotateCarousel() {
  while (true) {
    bool arrived = true;
    for (size_t i = 0; i < wheels.size(); ++i) {
      Engine::GameObject* w = wheels[i].Get();
      if (w == nullptr) continue;
      Engine::Transform& t = w->transform;
      t.localPosition.x = MoveTowards(t.localPosition.x, wheelTargetPositions[i].x, Step(wheelSpeeds[i]));
      t.localPosition.y = MoveTowards(t.localPosition.y, wheelTargetPositions[i].y, Step(wheelSpeeds[i]));
      const float s = Step(scaleSpeed);
      t.localScale = {MoveTowards(t.localScale.x, wheelTargetScales[i].x, s), MoveTowards(t.localScale.y, wheelTargetScales[i].y, s),
                      MoveTowards(t.localScale.z, wheelTargetScales[i].z, s)};
      // Arrival is judged by x alone, so y and scale have to get there no later than x. A missing
      // wheel does not hold up the turn.
      if (t.localPosition.x != wheelTargetPositions[i].x) arrived = false;
    }
    co_await Engine::NextFrame();
    // Tested after the frame wait, so the final pose is on screen for a frame before the wheel is
    // detached.
    if (arrived) break;
  }
  RotationComplete();
}

void ArdemonCarousel::RotationComplete() {
  // Must come before the rise, or the won wheel would be carried up with the others.
  SeperateSelectedWheel();
  StartRoutine(RaiseCarousel());
}

Engine::Routine ArdemonCarousel::RaiseCarousel() {
  co_await Engine::Seconds(0.5f);
  if (ArdemonAudioManager* audio = Audio()) audio->PlayWheelMovesUp();
  while (gameObject()->transform.localPosition.y < hiddenPointY) {
    Engine::Vector3& at = gameObject()->transform.localPosition;
    at.y = MoveTowards(at.y, hiddenPointY, Step(moveSpeedUp));
    co_await Engine::NextFrame();
  }
  // Called only when the carousel is fully up, so no swipe is accepted while the other wheels are
  // still in view.
  if (ArdemonBonusManager* manager = ArdemonBonusManager::GetInstance()) manager->ReadyToSpin();
}

void ArdemonCarousel::SeperateSelectedWheel() {
  Engine::GameObject* w = wheels[static_cast<size_t>(selectedWheelIndex)].Get();
  if (w != nullptr) w->SetParent(gameObject()->parent(), true);
}

void ArdemonCarousel::ReattachSelectedWheel() {
  Engine::GameObject* w = wheels[static_cast<size_t>(selectedWheelIndex)].Get();
  if (w != nullptr) w->SetParent(gameObject(), true);
}

// Expects all wheels to be children of the carousel again, since the recorded places are local to
// it. Each slot has its own depth and scale, matching the resting order read by TakePlaces.
void ArdemonCarousel::ResetWheelPositions() {
  const auto put = [this](int i, Engine::Vector3 at, float z, Engine::Vector3 scale) {
    if (Engine::GameObject* w = wheels[static_cast<size_t>(i)].Get()) {
      w->transform.localPosition = {at.x, at.y, z};
      w->transform.localScale = scale;
    }
  };
  put(0, leftPosition, backZPos, backScale);
  put(1, rightPosition, midZPos, backScale);
  put(2, centerPosition, frontZPos, frontScale);
  wheelSpeeds = {carouselSpeedBack, carouselSpeed, carouselSpeed};
}

// The index is cleared last because ReattachSelectedWheel still needs it. The bonus manager runs
// the same steps itself at the end of a bonus.
void ArdemonCarousel::ResetCarousel() {
  ReattachSelectedWheel();
  ResetWheelPositions();
  currentWheelType = 0;
  selectedWheelIndex = 0;
}

}  // namespace Poker::Ardemon
