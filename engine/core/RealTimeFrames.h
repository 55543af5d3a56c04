#pragma once
// RealTimeFrames: frames on the wall clock, as the desktop window runs them. Step runs one frame with the real time
// since the last one began (Runtime::Step; the first frame's from the moment this was made), and Rest sleeps out
// what is left of the frame's slot: until `least` after the frame began. The window's vsync paces the rest of a 60
// Hz beat (it presents between the two) and asks for half a frame, so that without vsync (software rendering) the
// loop does not spin; a benchmark without a display asks for the whole frame, standing in for the vsync. A frame
// slower than its slot rests nothing.
#include <chrono>

namespace Engine {

class RealTimeFrames {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::microseconds(16667);   // 60 Hz

  explicit RealTimeFrames(Clock::duration least);
  void Step();
  void Rest();

 private:
  Clock::duration least_;
  Clock::time_point last_;
};

}  // namespace Engine
