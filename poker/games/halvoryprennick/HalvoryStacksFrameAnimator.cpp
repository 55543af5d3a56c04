/*
 * Runs a slowing cycle of random values on a multiplier image, writing each value into the image's
 * fields and leaving the drawing to the image itself.
 */
#include "poker/games/halvoryprennick/HalvoryStacksFrameAnimator.h"

#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "poker/games/halvoryprennick/HalvoryStacksMultiplier.h"

namespace Poker::HalvoryPrennick {

void HalvoryStacksFrameAnimator::Awake() {
  if (!multiplier) multiplier = gameObject()->GetComponent<HalvoryStacksMultiplier>();
}

HalvoryStacksFrameAnimator::FrameData HalvoryStacksFrameAnimator::GetRandomFrame() {
  return kFrames[Engine::Random::Range(0, static_cast<int>(std::size(kFrames)))];
}

void HalvoryStacksFrameAnimator::SetMultiplierState(int value) {
  HalvoryStacksMultiplier* image = multiplier.Get();
  if (image == nullptr) return;
  // Frame-sequence mode has to go off, because while it is on the image never looks at its
  // multiplier value.
  image->wheel = false;
  image->multiplier = value;
  image->showX = false;
  image->glow = false;
}

float HalvoryStacksFrameAnimator::CycleSeconds(float frameTime, int frames) {
  // Sum of a geometric series: 0.1 seconds and 3 frames give 0.1 + 0.105 + 0.11025 = 0.31525.
  return frameTime * (std::pow(kGrowth, static_cast<float>(frames)) - 1) / (kGrowth - 1);
}

Engine::Routine HalvoryStacksFrameAnimator::PlayAnimation() {
  int previous = static_cast<int>(FrameData::TwoX);
  float t = frameTime;
  for (int i = 0; i < numFramesCycle; ++i) {
    // Starting equal to previous makes the loop below draw at least once.
    int value = previous;
    while (value == previous) value = static_cast<int>(GetRandomFrame());
    SetMultiplierState(value);
    previous = value;
    co_await Engine::Seconds(t);
    t *= kGrowth;
  }
  // Not compared with the last random value, so the two may be equal.
  SetMultiplierState(finalFrame);
}

}  // namespace Poker::HalvoryPrennick
