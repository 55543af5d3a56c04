/*
 * Adds a 20 to the free game's reveal. ChooseMultiply aims at the 20 picture and raises a flag,
 * which Update uses up once, when the digit starts to move.
 */
#include "poker/games/dohven/DohvenReveal.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Games::Poker::Dohven {

void DohvenBonusCardAnimationController::ChooseMultiply(int m) {
  Engine::Log::Info("Multiplier setting = ", m);
  if (m == 20) {
    targetFrame = kTwentyFrame;
    twentyMultiplierGiven = true;
  }
  HalvoryBonusCardAnimationController::ChooseMultiply(m);  // opens on the target's frame, the 20 picture for 20
  // Keeps Update's start condition false until targetSet is raised again.
  targetSet = false;
}

void DohvenBonusCardAnimationController::Update() {
  // Tested before the base Update, which may change these fields.
  const bool startsMoving = animationState == AnimationState::MultiplySpin && targetSet && secondsBeforeMoving <= 0 &&
                            Engine::Time::time() >= nextFrameTime;
  if (startsMoving && twentyMultiplierGiven) {
    if (Games::Poker::Halvory::HalvoryDigitAnimation* digits = digitAnimation.Get()) digits->SetFrame20();
    shownFrames.push_back(kTwentyFrame);
    twentyMultiplierGiven = false;
  }
  HalvoryBonusCardAnimationController::Update();
}

}  // namespace Games::Poker::Dohven
