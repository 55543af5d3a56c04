/*
 * Plays a draw as a timed routine that releases one ball per step and reports its number.
 * BeginAnimation starts the routine, which reads the chosen numbers from the keno game after the
 * opening delay and hands each to DrawChosen; that makes the ball and raises the event by which
 * the board marks its hits. The balls are recorded by draw index so that ClearChosenInstances can
 * remove them later.
 */
#include "keno/display/KenoDrawAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoChosenValue.h"

namespace Keno {

Engine::Event<int> KenoDrawAnimation::OnChosenDrawn;
Engine::Event<> KenoDrawAnimation::OnBeginDrawAnimation;
Engine::Event<> KenoDrawAnimation::OnCompleteDrawAnimation;

namespace {

// The local position of a placed object, brought up to date with its rect first when it is a UI object.
Engine::Vector3 LocalPositionOf(const Engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<Engine::RectTransform>()) rect->Sync();
  return object.transform.localPosition;
}

const bool registered = Engine::Statics::Register([] {
  KenoDrawAnimation::OnChosenDrawn.Clear();
  KenoDrawAnimation::OnBeginDrawAnimation.Clear();
  KenoDrawAnimation::OnCompleteDrawAnimation.Clear();
});

int DrawnNumbers() {
  const KenoGame* game = KenoGame::Instance();
  // Without a game this is 0, so no ball entries are reserved.
  return game != nullptr ? game->numDrawnNumbers : 0;
}

}  // namespace

KenoDrawAnimation* KenoDrawAnimation::Instance() { return Engine::InstanceSlot<KenoDrawAnimation>::Get(); }

void KenoDrawAnimation::Awake() { Engine::InstanceSlot<KenoDrawAnimation>::Set(this); }

void KenoDrawAnimation::OnDestroy() { Engine::InstanceSlot<KenoDrawAnimation>::Release(this); }

void KenoDrawAnimation::BeginAnimation() {
  if (isDrawing_) return;
  isDrawing_ = true;
  if (drawAnimator) drawAnimator->SetBool("doPlay", true);
  // Replaces the record of the previous draw without destroying its balls, so ClearChosenInstances
  // has to run before this if they are to go. The lower bound keeps a negative count from turning
  // into a huge size.
  chosenInstances_.assign(static_cast<size_t>(std::max(0, DrawnNumbers())), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
}

Engine::Routine KenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, so a change to the game's result during the waits cannot disturb the loop. With no
  // result the list is empty and the draw completes right after the delay.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  const int count = static_cast<int>(chosen.size());
  for (int step = 0; step < count; ++step) {
    // The index picks both number and slot, so reversing changes only the order of release: with
    // 20 numbers the first step releases index 19 to slot 19.
    const int index = reverseDrawTargets ? count - 1 - step : step;
    co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    DrawChosen(index, chosen[static_cast<size_t>(index)]);
  }
  AnimationComplete();
  // Cleared after the completion event, so its listeners still see IsDrawing() true and a
  // BeginAnimation called from one is ignored.
  isDrawing_ = false;
}

void KenoDrawAnimation::DrawChosen(int index, int number) {
  MakeBall(index, number);
  OnChosenDrawn.Raise(number);
}

KenoChosenValue* KenoDrawAnimation::MakeBall(int index, int number) {
  if (!chosenDrawStartPosition || chosenDrawStartPosition->parent() == nullptr) return nullptr;
  return MakeBall(index, number, *chosenDrawStartPosition.Get(), *chosenDrawStartPosition->parent());
}

KenoChosenValue* KenoDrawAnimation::MakeBall(int index, int number, Engine::GameObject& start, Engine::GameObject& parent) {
  drawDuration = KenoGameStateManager::GetGameSpeed();
  // At a speed of 0.2 with 20 numbers the step is 0.01, so ball 0 flies 0.2 seconds and ball 5
  // flies 0.15. The lower bound of 1 avoids a division by zero.
  const float step = drawDuration / static_cast<float>(std::max(1, DrawnNumbers()));
  return MakeBall(index, number, start, parent, drawDuration - step * static_cast<float>(index));
}

KenoChosenValue* KenoDrawAnimation::MakeBall(int index, int number, Engine::GameObject& start, Engine::GameObject& parent,
                                             float flight) {
  if (index < 0 || index >= static_cast<int>(chosenDrawTargetPositions.size()) ||
      !chosenDrawTargetPositions[static_cast<size_t>(index)]) {
    return nullptr;
  }
  Engine::GameObject* ball = Engine::Instantiate(chosenObject, &parent);
  ball->transform.localScale = start.transform.localScale;
  // Local positions are used without conversion, so the start and the slots must lie in the same
  // coordinate space as the ball's parent.
  ball->transform.localPosition = LocalPositionOf(start);
  const Engine::Vector3 target = LocalPositionOf(*chosenDrawTargetPositions[static_cast<size_t>(index)]);
  auto* value = ball->GetComponent<KenoChosenValue>();
  if (value != nullptr) {
    value->Init(number, {target.x, target.y}, flight);
    // A ball whose index exceeds the reserved entries still flies but is not recorded, so
    // ClearChosenInstances will not remove it.
    if (index < static_cast<int>(chosenInstances_.size())) chosenInstances_[static_cast<size_t>(index)] = value;
  }
  return value;
}

void KenoDrawAnimation::AnimationComplete() {
  if (drawAnimator) drawAnimator->SetBool("doPlay", false);
  OnCompleteDrawAnimation.Raise();
}

void KenoDrawAnimation::ClearChosenInstances() {
  for (auto& ball : chosenInstances_) {
    if (ball) Engine::Destroy(ball->gameObject());
  }
}

}  // namespace Keno
