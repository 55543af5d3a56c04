#pragma once
// The epoch of the engine world: it moves on at every statics reset (a new test, a restarted world). Work that
// finishes on another thread posts its completion with the epoch it started in, and a completion from an older
// world is dropped instead of reaching the callbacks of a new one.
#include <cstdint>
#include <functional>

namespace Engine {

class WorldEpoch {
 public:
  static uint64_t Current();
  // Safe from any thread: queues step on the main-thread dispatcher; it runs only if the world is still the one
  // of startedIn.
  static void PostToMain(uint64_t startedIn, std::function<void()> step);
};

}  // namespace Engine
