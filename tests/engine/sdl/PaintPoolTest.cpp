// The paint pool sizes itself by the CPUs the process may use (its affinity mask: taskset, a container's cpuset),
// not by the machine's count: pinned to one CPU it keeps to one worker, where it started six.
#include "engine/render/sdl/PaintPool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

#include "engine/core/Processors.h"

namespace Engine {
namespace {

TEST(PaintPoolTest, ItStartsOneWorkerPerSpareAllowedCpu) {
  cpu_set_t saved;
  CPU_ZERO(&saved);
  ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &saved)) cpus.push_back(cpu);
  EXPECT_EQ(UsableProcessorCount(), static_cast<int>(cpus.size()));

  struct Case {
    size_t allowed;
    int workers;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
    if (cpus.size() < c.allowed) continue;
    SCOPED_TRACE(c.allowed);
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (size_t i = 0; i < c.allowed; ++i) CPU_SET(cpus[i], &mask);
    ASSERT_EQ(sched_setaffinity(0, sizeof(mask), &mask), 0);
    EXPECT_EQ(UsableProcessorCount(), static_cast<int>(c.allowed));
    EXPECT_EQ(PaintPool().maxWorkers(), c.workers);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
  // Asked for a number, the pool keeps to it.
  EXPECT_EQ(PaintPool(3).maxWorkers(), 3);
}

}  // namespace
}  // namespace Engine
