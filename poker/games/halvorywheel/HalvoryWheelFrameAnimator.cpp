/*
 * Runs through random symbols at a slowing pace and lands on a target that must be set beforehand,
 * since PlayAnimation reads it only at the end.
 */
#include "poker/games/halvorywheel/HalvoryWheelFrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplier.h"

namespace Poker::HalvoryWheel {

void HalvoryWheelFrameAnimator::Awake() { _multiplier = gameObject()->GetComponent<HalvoryWheelMultiplier>(); }

int32_t HalvoryWheelFrameAnimator::GetRandomFrame() {
  return kFrames[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kFrames.size())))];
}

void HalvoryWheelFrameAnimator::SetMultiplierState(int32_t frame) {
  HalvoryWheelMultiplier* symbol = _multiplier.Get();
  if (symbol == nullptr) return;
  symbol->Glow = false;
  // The wheel leaves Multiplier and ShowX as they were; a multiplier frame sets both again and
  // turns the wheel off.
  if (frame == Wheel) {
    symbol->AnimateWheel = false;
    symbol->Wheel = true;
    return;
  }
  symbol->Multiplier = frame;
  symbol->ShowX = false;
  symbol->Wheel = false;
}

Engine::Routine HalvoryWheelFrameAnimator::PlayAnimation() {
  int32_t current = TwoX;
  float frameTime = FrameTime;
  for (int32_t count = 0; count < numFramesCycle; ++count) {
    int32_t next = GetRandomFrame();
    while (next == current) next = GetRandomFrame();
    current = next;
    SetMultiplierState(current);
    co_await Engine::Seconds(frameTime);
    // From 0.05 s the waits grow to 0.0525 s, then about 0.0551 s.
    frameTime *= 1.05f;
  }
  // The outcome is not compared with the last random symbol, so the two may be equal.
  SetMultiplierState(_finalFrame);
}

}  // namespace Poker::HalvoryWheel
