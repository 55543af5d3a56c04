/*
 * Counts the CPUs in the affinity mask or falls back to the hardware count, which may be 0, hence
 * the clamp.
 */
#include "engine/core/Processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace Engine {

int UsableProcessorCount() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace Engine
