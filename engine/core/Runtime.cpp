/*
 * Runs one frame per Step call and holds the hooks that presentation code adds to three of its
 * phases. Step advances the clock first, because the routine waits checked later compare against
 * it. Destruction and scene changes come last, after drawing and the end-of-frame routines.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct Systems {
  Event<> input, animation, render;
  Event<>& Of(FramePhase phase) {
    switch (phase) {
      case FramePhase::Input: return input;
      case FramePhase::Animation: return animation;
      case FramePhase::Render: return render;
    }
    return input;
  }
};
// Built on first use, so static initialisers in other source files can already add systems.
Systems& S() {
  static Systems systems;
  return systems;
}
bool quitRequested = false;
std::chrono::steady_clock::time_point frameStart{};

const bool registered = Statics::Register([] {
  S() = Systems{};
  quitRequested = false;
});
}  // namespace

void Runtime::Step(double realDeltaSeconds) {
  frameStart = std::chrono::steady_clock::now();
  Time::BeginFrame(realDeltaSeconds);
  Dispatcher::RunPending();
  S().input.Raise();
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();
  RoutineScheduler::RunDue();
  S().animation.Raise();
  Lifecycle::RunLateUpdates();
  S().render.Raise();
  RoutineScheduler::RunEndOfFrame();
  Lifecycle::ProcessDestroyQueue();
  SceneManager::ProcessLoads();
}

EventHandle Runtime::AddSystem(FramePhase phase, std::function<void()> system) {
  return S().Of(phase).Add(std::move(system));
}

void Runtime::RemoveSystem(FramePhase phase, EventHandle handle) { S().Of(phase).Remove(handle); }

void Runtime::RequestQuit() { quitRequested = true; }
bool Runtime::QuitRequested() { return quitRequested; }
std::chrono::steady_clock::time_point Runtime::FrameStart() { return frameStart; }

void Runtime::Shutdown() {
  // Scenes go first, while the routine and lifecycle tables are still in place for the callbacks
  // that destroying objects sets off.
  SceneManager::Shutdown();
  RoutineScheduler::Clear();
  Lifecycle::Clear();
}

}  // namespace Engine
