/*
 * Turns a rising count of royal cards into a chain of states played in step by the knights.
 * PlayKnightAnimation queues the stages not yet reached, starts the first and leaves a per-frame
 * watcher running; when the first knight's clip ends, AnimationComplete starts the next state and
 * a new watcher. prevHeldCards keeps the last count, so callers pass the total, not the increase.
 */
#include "poker/games/erivast/ErivastKnightController.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/games/erivast/ErivastAudioManager.h"

namespace Poker::Erivast {

namespace {
// Stage n stands at index n - 2; stage 1 is the resting position and has no entry.
constexpr const char* kForward[] = {"Knight_2", "Knight_3", "Knight_4", "Knight_5"};
}  // namespace

ErivastKnightController* ErivastKnightController::GetInstance() {
  return Engine::InstanceSlot<ErivastKnightController>::Get();
}

void ErivastKnightController::Awake() { Engine::InstanceSlot<ErivastKnightController>::Set(this); }
void ErivastKnightController::OnDestroy() { Engine::InstanceSlot<ErivastKnightController>::Release(this); }

void ErivastKnightController::Start() {
  currentAnimationState = "Knight_2";
  animationQueue.clear();
}

void ErivastKnightController::PlayOnEveryKnight(const std::string& state) {
  for (const Engine::Ref<Engine::Animator>& knight : knights) {
    if (Engine::Animator* animator = knight.Get()) animator->Play(state, 0, 0);
  }
}

void ErivastKnightController::PlayKnightAnimation(bool, int count) {
  if (count == prevHeldCards) return;
  Engine::Log::Info("---------------HeldRFCards = ", count, " PrevRFCards = ", prevHeldCards);
  const int target = std::min(count, 5);
  // The knights stand at stage 1 (before Knight_2) until the first move of a hunt.
  const int from = prevHeldCards < 2 ? 1 : std::min(prevHeldCards, 5);
  // From 0 to 3 cards this queues Knight_2 and Knight_3; from 3 to 5 it queues Knight_4 and
  // Knight_5. New stages go behind those still waiting.
  for (int stage = from + 1; stage <= target; ++stage) animationQueue.emplace_back(kForward[stage - 2]);
  prevHeldCards = count;
  if (animationQueue.empty()) return;
  currentAnimationState = animationQueue.front();
  animationQueue.pop_front();
  PlayOnEveryKnight(currentAnimationState);
  // The old watcher must stop first, or two of them would each advance the queue.
  StopRoutine(watch_);
  watch_ = StartRoutine(CheckForEndOfAnimation());
  PlayKnightSync();
}

bool ErivastKnightController::FirstKnightPlaying() const {
  // Without a first knight the state counts as over at once.
  if (knights.empty() || !knights.front()) return false;
  const Engine::Animator& first = *knights.front();
  return first.IsInState(currentAnimationState) && first.normalizedTime() < 1;
}

Engine::Routine ErivastKnightController::CheckForEndOfAnimation() {
  while (FirstKnightPlaying()) co_await Engine::NextFrame();
  AnimationComplete();
}

void ErivastKnightController::AnimationComplete() {
  if (currentAnimationState == "Knight_5") {
    // The count rises at the end of each play: ends one to five start the clip again, and the
    // sixth stops it.
    if (++trumpetPlays >= kLastStagePlays) {
      trumpetPlays = 0;
      return;
    }
    PlayOnEveryKnight(currentAnimationState);
    if (!animationQueue.empty()) animationQueue.pop_front();
    watch_ = StartRoutine(CheckForEndOfAnimation());
    return;
  }
  if (animationQueue.empty()) return;
  currentAnimationState = animationQueue.front();
  Engine::Log::Info("Playing next animation in queue: ", currentAnimationState);
  animationQueue.pop_front();
  PlayOnEveryKnight(currentAnimationState);
  watch_ = StartRoutine(CheckForEndOfAnimation());
}

std::string ErivastKnightController::GetReverseAnimationName(const std::string& state) {
  if (state == "Knight_2") return "Knight_2_rev";
  if (state == "Knight_3") return "Knight_3_rev";
  if (state == "Knight_4" || state == "Knight_5") return "Knight_4_rev";
  return "Knight_3_rev";
}

void ErivastKnightController::ResetKnights() {
  if (prevHeldCards == 0) return;
  // With the watcher stopped and none started for the reverse, its end does not advance the queue.
  StopRoutine(watch_);
  currentAnimationState = GetReverseAnimationName(currentAnimationState);
  PlayKnightSync();
  PlayOnEveryKnight(currentAnimationState);
  prevHeldCards = 0;
  // The name goes back to the first stage after the sound and the animators have used the reverse
  // name.
  currentAnimationState = "Knight_2";
  animationQueue.clear();
  trumpetPlays = 0;
}

void ErivastKnightController::PlayKnightSync() {
  Engine::Log::Info("Current Anim: ", currentAnimationState);
  if (ErivastAudioManager* audio = ErivastAudioManager::GetInstance()) audio->PlayKnightSync(currentAnimationState);
}

}  // namespace Poker::Erivast
