/*
 * Collects steps from different threads under a mutex and runs them in batches outside it.
 */
#include "engine/core/Dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
const bool registered = Statics::Register([] {
  std::lock_guard lock(mutex);
  queue.clear();
});
}  // namespace

void Dispatcher::Post(std::function<void()> step) {
  std::lock_guard lock(mutex);
  queue.push_back(std::move(step));
}

void Dispatcher::RunPending() {
  std::vector<std::function<void()>> steps;
  {
    std::lock_guard lock(mutex);
    // Taking the whole queue frees the lock before the steps run, so a step can call Post without
    // deadlocking on the mutex.
    steps.swap(queue);
  }
  for (auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      Log::Error("Dispatcher: a posted step threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
    }
  }
}

}  // namespace Engine
