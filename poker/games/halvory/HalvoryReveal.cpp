/*
 * Runs the multiplier reveal as a timed chain and switches the digit and background objects it
 * shows. ChooseMultiply starts the spin, and Update then steps through passing digits, slows down,
 * lands on the target and holds it. From there tween callbacks take over: OnDigitFlyComplete
 * announces the multiplier and swaps the digit for the X, and OnDigitOffScreen sends the last
 * message and destroys the object. A controller therefore serves one reveal.
 */
#include "poker/games/halvory/HalvoryReveal.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::Halvory {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// An object that is not set is skipped, so displays may lack some of their parts.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- digits

void HalvoryDigitAnimation::Start() {
  SetShown(XFrame, false);
  SetShown(twentyFrame, false);
}

void HalvoryDigitAnimation::HideFrames() {
  for (const auto& f : frames) SetShown(f, false);
}

// 20 has its own object outside frames. Another index out of range, such as -1, hides the digits
// and shows none.
void HalvoryDigitAnimation::SetFrame(int f) {
  if (f == 20) {
    SetFrame20();
    return;
  }
  HideFrames();
  if (f >= 0 && f < static_cast<int>(frames.size())) SetShown(frames[static_cast<size_t>(f)], true);
}

void HalvoryDigitAnimation::SetX() {
  HideFrames();
  SetShown(XFrame, true);
}

void HalvoryDigitAnimation::SetFrame20() {
  // Checked before hiding, so a display without this object keeps the digit it has.
  if (!twentyFrame) return;
  HideFrames();
  SetShown(twentyFrame, true);
}

// ---------------------------------------------------------------- the reveal

int32_t HalvoryBonusCardAnimationController::FrameOf(int m) {
  switch (m) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 8: return 4;
    case 10: return 5;
    default: return -1;
  }
}

void HalvoryBonusCardAnimationController::Show(int32_t f) {
  shownFrames.push_back(f);
  if (HalvoryDigitAnimation* digits = digitAnimation.Get()) digits->SetFrame(f);
}

void HalvoryBonusCardAnimationController::ChooseMultiply(int m) {
  multiply = m;
  frameTime = initialTime;
  nextFrameTime = Engine::Time::time() + frameTime;
  // A value without a digit leaves targetFrame as it was, while multiply still carries the value
  // itself to the broadcast.
  if (const int32_t f = FrameOf(m); f >= 0) targetFrame = f;
  frame = targetFrame;
  numFramesShown = 0;
  HalvoryAudioManager::PlayMultiplySpin();
  Show(frame);
  animationState = AnimationState::MultiplySpin;
}

void HalvoryBonusCardAnimationController::Update() {
  if (animationState != AnimationState::MultiplySpin || Engine::Time::time() < nextFrameTime) return;
  ++numFramesShown;
  const int32_t previous = frame;
  if (!targetSet) {
    if (numFramesShown >= numberOfFramesShownBeforeSlowing) {
      frameTime *= timeSlowdown;
      // With the default 12, steps 12 to 14 still show passing digits, each held 1.2 times longer
      // than the last, and step 15 lands on the target. From a frame time of 0.2 the holds are
      // 0.24, 0.288, 0.3456 and, for the target, 0.41472.
      if (numFramesShown > numberOfFramesShownBeforeSlowing + 2) {
        targetSet = true;
        frame = targetFrame;
        Show(frame);
        nextFrameTime = Engine::Time::time() + frameTime;
        return;
      }
    }
    // A passing digit is never the one before it, frame 1 or the target; four frames at least leave one.
    if (numFrames >= 4) {
      do {
        frame = Engine::Random::Range(0, numFrames);
      } while (frame == previous || frame == 1 || frame == targetFrame);
    }
    Show(frame);
    nextFrameTime = Engine::Time::time() + frameTime;
    return;
  }
  if (secondsBeforeMoving > 0) {
    // The hold lasts many updates, so the flag keeps the hit sound to one play.
    if (!multiplyHitPlayed) {
      HalvoryAudioManager::PlayMultiplyHit();
      multiplyHitPlayed = true;
    }
    secondsBeforeMoving -= Engine::Time::deltaTime();
    frameTime = 0;
    // Goes to the display directly, because Show would add an entry to shownFrames on every update
    // of the hold.
    if (HalvoryDigitAnimation* digits = digitAnimation.Get()) digits->SetFrame(frame);
    return;
  }
  // Leaving MultiplySpin makes Update return early, so the flight is started once.
  animationState = AnimationState::None;
  multiplyHitPlayed = false;
  HalvoryAudioManager::PlayMultiplyMoveClip();
  Engine::GameObject* digits = digitAnimation ? digitAnimation->gameObject() : gameObject();
  // The tween may outlast this object, so the callback keeps a Ref and checks it instead of using
  // this.
  Engine::Ref<HalvoryBonusCardAnimationController> self(this);
  Engine::Tweens::Move(digits, staticXPosition, 1).OnComplete([self] {
    if (HalvoryBonusCardAnimationController* reveal = self.Get()) reveal->OnDigitFlyComplete();
  });
}

void HalvoryBonusCardAnimationController::OnDigitFlyComplete() {
  animationState = AnimationState::Moving;
  // Sent on arrival, not when the spin settles, so the amounts change as the digit lands.
  PublicMessengerMessage<P::HalvorySetMultiplier>::Broadcast(multiply);
  if (HalvoryDigitAnimation* digits = digitAnimation.Get()) digits->SetX();
  Engine::GameObject* digits = digitAnimation ? digitAnimation->gameObject() : gameObject();
  Engine::Vector3 end = staticXPosition;
  // The default offset of -50 moves the X left: from x = 100 it flies to 50, in half the time of
  // the first flight.
  end.x += static_cast<float>(flyingXOffest);
  Engine::Ref<HalvoryBonusCardAnimationController> self(this);
  Engine::Tweens::Move(digits, end, 0.5f).OnComplete([self] {
    if (HalvoryBonusCardAnimationController* reveal = self.Get()) reveal->OnDigitOffScreen();
  });
}

void HalvoryBonusCardAnimationController::OnDigitOffScreen() {
  // The message goes out before the object that sends it is destroyed.
  PublicMessengerMessage<P::HalvoryStartPimsell>::Broadcast(true);
  Engine::Destroy(gameObject());
}

// ---------------------------------------------------------------- background

void HalvoryBackgroundAnimation::PlayAnim(int newState) {
  // The states exclude each other, so one layer shows at a time; a value other than the three
  // hides them all.
  state = newState;
  SetShown(staticImage, newState == kStatic);
  SetShown(bonusAnimation, newState == kBonus);
  SetShown(paidAnimation, newState == kPaid);
}

}  // namespace Games::Poker::Halvory
