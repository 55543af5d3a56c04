#pragma once
// The processors this process may run on: the CPUs of its affinity mask (taskset, a container's cpuset), not the
// machine's count, which std::thread::hardware_concurrency reports whatever the process is allowed. Worker pools
// size themselves by it, so a run pinned to one CPU does not start six threads that take turns on it.
namespace Engine {

// At least 1. Read from the calling thread's affinity mask; where that can't be read, the machine's count.
int UsableProcessorCount();

}  // namespace Engine
