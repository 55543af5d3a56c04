/*
 * Animates one die: it turns through queued rotations to the rolled face, travels along a path and
 * reports to the game controller when each movement ends. SetPath and SetRotations supply the
 * data; StartRoll and then StartMoveToCenter run the two movements. The turning acts on the model
 * and the travel on the die's own object. LateUpdate derives the visible pips from the model's
 * current angles, so they follow the turning without being told the face.
 */
#include "poker/games/lutteram/LutteramDice.h"

#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/anim/Spline.h"
#include "engine/anim/Tweens.h"
#include "poker/games/lutteram/LutteramGameStateController.h"

namespace Poker::Lutteram {

namespace {

// The angle's distance from another, round the circle.
float AngleApart(float a, float b) {
  // 350 and 10 differ by 340, which is over 180, so the answer is 20.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

}  // namespace

Engine::GameObject* LutteramDice::Model() { return diceTransform ? diceTransform.Get() : gameObject(); }

// Adds the x and y distances to each face's orientation and keeps the smallest sum; z is not
// compared. On a tie the lower face stays, because only a strictly smaller sum replaces it.
int LutteramDice::NearestFace(Engine::Vector3 euler) {
  int nearest = 1;
  float best = 1e9f;
  for (int face = 1; face <= 6; ++face) {
    const Engine::Vector3 o = kFaceOrientations[static_cast<size_t>(face - 1)];
    const float apart = AngleApart(euler.x, o.x) + AngleApart(euler.y, o.y);
    if (apart < best) best = apart, nearest = face;
  }
  return nearest;
}

// Places: 0 centre; 1 top left, 2 top right, 3 middle left, 4 middle right, 5 bottom left, 6 bottom right.
std::array<bool, 7> LutteramDice::ShownPips(int face) {
  switch (face) {
    case 1: return {true, false, false, false, false, false, false};
    case 2: return {false, true, false, false, false, false, true};
    case 3: return {true, true, false, false, false, false, true};
    case 4: return {false, true, true, false, false, true, true};
    case 5: return {true, true, true, false, false, true, true};
    default: return {false, true, true, true, true, true, true};
  }
}

void LutteramDice::LateUpdate() {
  const std::array<bool, 7> shown = ShownPips(NearestFace(Model()->transform.localEulerAngles));
  for (size_t i = 0; i < pips.size(); ++i) {
    if (Engine::GameObject* pip = pips[i].Get()) pip->SetActive(shown[i]);
  }
}

void LutteramDice::SetRotations(const std::vector<DiceRotation>& steps, int faceRolled, float finalTurnTime) {
  Engine::GameObject* model = Model();
  // Each turn is delayed by the sum of those before it: with an initial delay of 0.2 and steps of
  // 0.5 and 0.3, they start at 0.2 and 0.7 and the final turn at 1.0.
  float delay = initialDelay;
  for (const DiceRotation& step : steps) {
    Engine::Tweens::Rotate(model, step.rotation, step.time).SetRelative().SetEase(Engine::Ease::Linear).SetDelay(delay);
    delay += step.time;
  }
  const int face = faceRolled < 1 || faceRolled > 6 ? 6 : faceRolled;
  // Unlike the relative steps, this turn goes to an absolute rotation, so the die ends on its face
  // whatever the steps added up to.
  Engine::Tweens::Rotate(model, diceRotation[static_cast<size_t>(face - 1)], finalTurnTime)
      .SetEase(Engine::Ease::Linear)
      .SetDelay(delay);
}

void LutteramDice::SetPath(std::vector<Engine::Vector3> roll, std::vector<Engine::Vector3> moveTo) {
  rollPath = std::move(roll);
  moveToPath = std::move(moveTo);
}

// Copies the path, so a later SetPath does not disturb a roll under way. The delay matches that of
// the first rotation.
void LutteramDice::StartRoll(float rollTime) {
  animationState = AnimationState::Rolling;
  currentPath = rollPath;
  Engine::Tweens::Value(0, 1, rollTime, [this](float t) { UpdatePath(t); }, this)
      .SetDelay(initialDelay)
      .SetEase(Engine::Ease::OutQuad)
      .OnComplete([this] { OnRollAnimationComplete(); });
}

void LutteramDice::StartMoveToCenter(float moveTime) {
  animationState = AnimationState::MoveToCenter;
  currentPath = moveToPath;
  Engine::Tweens::Value(0, 1, moveTime, [this](float t) { UpdatePath(t); }, this).OnComplete([this] { OnAnimationComplete(); });
}

void LutteramDice::UpdatePath(float fraction) {
  // With no path the die stays put, but the tween still completes and the controller is still
  // told.
  if (fraction > 1 || currentPath.empty()) return;
  animationPercent = fraction;
  gameObject()->transform.localPosition = Engine::Spline::PointOnPath(currentPath, fraction);
}

void LutteramDice::OnRollAnimationComplete() {
  animationState = AnimationState::RollComplete;
  LutteramGameStateController::DiceRollAnimationComplete(this);
}

void LutteramDice::OnAnimationComplete() {
  animationState = AnimationState::Complete;
  LutteramGameStateController::DiceAnimationComplete(gameObject());
}

}  // namespace Poker::Lutteram
