/*
 * An atomic counter, raised by the registered reset callback, decides whether queued steps still
 * run.
 */
#include "engine/io/WorldEpoch.h"

#include <atomic>

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::atomic<uint64_t> epoch{1};
const bool registered = Statics::Register([] { epoch.fetch_add(1); });
}  // namespace

uint64_t WorldEpoch::Current() { return epoch.load(); }

void WorldEpoch::PostToMain(uint64_t startedIn, std::function<void()> step) {
  Dispatcher::Post([startedIn, step = std::move(step)] {
    // Compared when the step runs, so a reset after queueing drops it too.
    if (startedIn == epoch.load()) step();
  });
}

}  // namespace Engine
