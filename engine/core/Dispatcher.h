#pragma once
// The main-thread dispatcher: work that finishes on another thread (HTTP, sockets, image cache) posts a step
// here, and the frame loop runs the steps on the main thread at the start of the next frame, in posting order.
// Post is the only engine call that is safe from any thread.
#include <functional>

namespace Engine {

class Dispatcher {
 public:
  static void Post(std::function<void()> step);
  // Runs the steps posted before this call; steps they post run on the next call.
  static void RunPending();
};

}  // namespace Engine
