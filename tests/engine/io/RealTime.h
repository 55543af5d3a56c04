#pragma once
// Steps frames until pred() holds or the wall-clock deadline passes: for work that finishes on another thread
// (HTTP, file reads), which fixed frame steps alone would outrun.
#include <chrono>
#include <thread>

#include "engine/testing/Harness.h"

namespace Engine::Testing {

template <class Pred>
bool StepUntilReal(Harness& engine, Pred pred, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Engine::Testing
