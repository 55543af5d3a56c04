#pragma once
// Engine time, advanced once per frame by the frame loop: by the real clock in the app, by fixed steps in tests.
// Game time ("time", "deltaTime") is real time scaled by timeScale; a scale of 0 holds scaled waits, delayed calls
// and tweens on game time. Unscaled time is the real time the frame loop was given.
#include <cstdint>

namespace Engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  // The same clocks in double precision, which schedules compare against so that long runs stay exact.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static int frameCount();

  static float timeScale();
  static void SetTimeScale(float scale);
  // A single frame never advances game time by more than this (a stall does not fast-forward the game).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  // Called by the frame loop at the start of a frame.
  static void BeginFrame(double realDelta);
};

}  // namespace Engine
