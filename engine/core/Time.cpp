/*
 * Keeps one process-wide clock that BeginFrame moves on by one step and the getters merely read,
 * so a reading stays the same until the next BeginFrame. Game time and unscaled time come from the
 * same step but are summed separately.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
struct Clock {
  // The totals add up in double, and the float getters round only on the way out, so rounding
  // never feeds back into the sum.
  double time = 0, unscaledTime = 0;
  float delta = 0, unscaledDelta = 0;
  float scale = 1;
  float maximumDelta = 1.0f / 3.0f;
  int frame = 0;
};
Clock clock;
// Replacing the whole struct also puts the scale back to 1 and the cap back to a third of a
// second.
const bool registered = Statics::Register([] { clock = Clock{}; });
}  // namespace

float Time::deltaTime() { return clock.delta; }
float Time::unscaledDeltaTime() { return clock.unscaledDelta; }
float Time::time() { return static_cast<float>(clock.time); }
float Time::unscaledTime() { return static_cast<float>(clock.unscaledTime); }
double Time::timeAsDouble() { return clock.time; }
double Time::unscaledTimeAsDouble() { return clock.unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(clock.unscaledTime); }
int Time::frameCount() { return clock.frame; }
float Time::timeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) { clock.scale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return clock.maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { clock.maximumDelta = seconds; }

void Time::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  // The cap comes before the scale: with a cap of 1/3 and a scale of 2, a real step of 0.5 s moves
  // game time by about 0.67 s, while unscaled time gets the full 0.5 s.
  const double gameDelta = std::min(realDelta, static_cast<double>(clock.maximumDelta)) * clock.scale;
  clock.unscaledDelta = static_cast<float>(realDelta);
  clock.unscaledTime += realDelta;
  clock.delta = static_cast<float>(gameDelta);
  clock.time += gameDelta;
  ++clock.frame;
}

}  // namespace Engine
