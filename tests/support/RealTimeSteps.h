#pragma once
// Frame stepping for work that finishes on another thread (a socket answer, the HTTP worker): fixed frame steps
// alone would outrun it, so each frame is followed by a short real pause. Game time still moves by the
// harness's fixed step per frame.
#include <chrono>
#include <thread>

#include "engine/testing/Harness.h"

namespace Common::Core::API::Testing {

// Steps until pred() holds; false when wallSeconds of real time pass first.
template <class Pred>
bool StepUntilReal(Engine::Testing::Harness& engine, Pred pred, double wallSeconds = 5,
                   std::chrono::microseconds pause = std::chrono::microseconds(500)) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Step();
    std::this_thread::sleep_for(pause);
  }
  return true;
}

}  // namespace Common::Core::API::Testing
