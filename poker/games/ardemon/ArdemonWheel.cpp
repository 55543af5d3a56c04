/*
 * Turns a prize value into a timed turn of the wheel face, lets the face settle back and then
 * reports to ArdemonBonusManager. SpinWheel stores the direction and looks up the segment,
 * YorrelWheel runs the spin, and doRotate supplies the turn. Start must have run first, because it
 * hooks completeHandler to the settling routine and builds the angle table that the turn is
 * computed from. The raising and the swipe hints are separate steps that share only the scene
 * objects.
 */
#include "poker/games/ardemon/ArdemonWheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"

namespace Poker::Ardemon {

namespace {
void SetShown(const Engine::Ref<Engine::Animator>& animator, bool shown) {
  if (Engine::Animator* a = animator.Get()) a->gameObject()->SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
// The result is clamped at the target, so a long frame cannot overshoot; step must not be
// negative.
float MoveTowards(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}
}  // namespace

void ArdemonWheel::Start() {
  // Clearing first leaves a single subscription, so one finished turn starts one Rollback. The Ref
  // lets the handler do nothing once the wheel is gone.
  completeHandler.Clear();
  Engine::Ref<ArdemonWheel> self(this);
  completeHandler.Add([self] {
    if (ArdemonWheel* wheel = self.Get()) wheel->SpinComplete();
  });
  setDuration(5);
  BuildSegments();
  HideAnimators();
  const BettingSystem* bets = BettingSystem::GetInstance();
  const bool wild = bets != nullptr && bets->bUseWildcards;
  SetShown(labels[1], wild);
  SetShown(labels[0], !wild);
}

void ArdemonWheel::BuildSegments() {
  weightedSegmentList.clear();
  for (int i = 0; i < kSegments; ++i) {
    // Each value is repeated by its weight, so a uniform draw from the list is weighted: weights 3
    // and 1 give 3 in 4 and 1 in 4. A weight of 0 keeps the value out of the draw.
    for (int32_t n = 0; n < segmentWeights[static_cast<size_t>(i)]; ++n) weightedSegmentList.push_back(segmentValues[static_cast<size_t>(i)]);
  }
  // Summed a step at a time in single precision, as the face art was measured.
  float angle = 17;
  for (int i = 0; i < kSegments; ++i) {
    angle += 32.72f;
    segmentAngles[static_cast<size_t>(i)] = angle;
  }
}

int32_t ArdemonWheel::getRandomValueFromWeightedSegmentList() const {
  if (weightedSegmentList.empty()) return 0;
  return weightedSegmentList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(weightedSegmentList.size())))];
}

int32_t ArdemonWheel::getSegmentFromValue(int32_t value) const {
  for (int i = 0; i < kSegments; ++i) {
    if (segmentValues[static_cast<size_t>(i)] == value) return i;
  }
  // A value that no segment pays falls back to segment 0, so the face still gets a valid stop.
  return 0;
}

float ArdemonWheel::GetSegmentAngle(int32_t segment) const {
  // The table is offset by one: segment 1 reads entry 0 (49.72) and segment 0 reads the last entry
  // (376.92). Out-of-range segments share that last entry.
  if (segment <= 0 || segment > kSegments) return segmentAngles[kSegments - 1];
  return segmentAngles[static_cast<size_t>(segment - 1)];
}

float ArdemonWheel::TurnsTo(int32_t endSegment) const {
  const float turns = GetSegmentAngle(endSegment) / 360.0f;
  // For segment 1, 49.72 / 360 is about 0.138, giving 4.138 turns one way and -3.862 the other.
  // They differ by whole turns, so both directions stop at the same angle.
  return isRotatingClockwise ? turns - kSpinTurns : turns + kSpinTurns;
}

void ArdemonWheel::spin(int32_t value) {
  const int32_t endSegment = getSegmentFromValue(value);
  HideAnimators();
  spin(duration(), endSegment);
  _lastSegment = 0;
}

void ArdemonWheel::spin(float animDuration, int32_t endSegment) { YorrelWheel::spin(animDuration, endSegment); }

void ArdemonWheel::doRotate(float animDuration, int32_t endSegment) {
  StartTurn(TurnsTo(endSegment), animDuration);
  if (spinSound) playSound();
}

void ArdemonWheel::SpinWheel(int32_t value, bool clockwise) {
  isRotatingClockwise = clockwise;
  spin(value);
}

void ArdemonWheel::SpinComplete() { StartRoutine(Rollback()); }

Engine::Routine ArdemonWheel::Rollback() {
  Engine::GameObject* face = wheel.Get();
  if (face == nullptr) {
    // Without a face there is nothing to settle, but the manager is still told, so it is not left
    // waiting for this spin.
    if (ArdemonBonusManager* manager = ArdemonBonusManager::GetInstance()) manager->SpinComplete();
    co_return;
  }
  const float target = face->transform.localEulerAngles.z - kSettleDegrees;
  while (true) {
    // The face is fetched again after every frame because it may be destroyed during the wait; the
    // loop then ends and the manager is still told. From 49.72 the target is 46.72, and the
    // half-degree margin ends the loop at 47.22 or below.
    face = wheel.Get();
    if (face == nullptr || face->transform.localEulerAngles.z <= target + 0.5f) break;
    Engine::Vector3& angles = face->transform.localEulerAngles;
    const float step = kSettleSpeed * Engine::Time::deltaTime();
    angles = {MoveTowards(angles.x, 0, step), MoveTowards(angles.y, 0, step), MoveTowards(angles.z, target, step)};
    co_await Engine::NextFrame();
  }
  if (ArdemonBonusManager* manager = ArdemonBonusManager::GetInstance()) manager->SpinComplete();
}

void ArdemonWheel::RevealAnimators() {
  SetShown(handSwipeAnimator, true);
  SetShown(swipeToWinAnimator, true);
}

void ArdemonWheel::PlayAnimators() {
  if (Engine::Animator* hand = handSwipeAnimator.Get()) hand->Play("HandSwipe");
  if (Engine::Animator* caption = swipeToWinAnimator.Get()) caption->Play("SwipeToWin_" + animatorSuffix);
}

void ArdemonWheel::HideAnimators() {
  SetShown(handSwipeAnimator, false);
  SetShown(swipeToWinAnimator, false);
}

bool ArdemonWheel::IsRaised() const { return gameObject()->transform.localPosition.y >= hiddenPositionY; }

Engine::Routine ArdemonWheel::RaiseWheel() {
  // hiddenPositionY is the height the wheel climbs to. MoveTowards lands on it exactly, which ends
  // the loop; from 0 to 199 at speed 200 takes about a second.
  while (!IsRaised()) {
    Engine::Vector3& at = gameObject()->transform.localPosition;
    at.y = MoveTowards(at.y, hiddenPositionY, moveSpeed * Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  HideAnimators();
}

void ArdemonWheel::ResetDialPosition() {
  if (Engine::GameObject* face = wheel.Get()) face->transform.localEulerAngles = {0, 0, 0};
}

}  // namespace Poker::Ardemon
