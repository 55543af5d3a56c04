/*
 * Times frames by the steady clock, with last_ as the shared start mark.
 */
#include "engine/core/RealTimeFrames.h"

#include <thread>

#include "engine/core/Runtime.h"

namespace Engine {

RealTimeFrames::RealTimeFrames(Clock::duration least) : least_(least), last_(Clock::now()) {}

void RealTimeFrames::Step() {
  const Clock::time_point now = Clock::now();
  const Clock::time_point before = last_;
  // Set before the frame runs, so Rest counts the frame's own work as part of its slot.
  last_ = now;
  Runtime::Step(std::chrono::duration<double>(now - before).count());
}

void RealTimeFrames::Rest() { std::this_thread::sleep_until(last_ + least_); }

}  // namespace Engine
