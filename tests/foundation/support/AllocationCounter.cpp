#include "tests/foundation/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
}

size_t AllocationCounter::Count() { return allocations.load(std::memory_order_relaxed); }

// The library's array, nothrow and sized forms end in these two, so replacing them counts every allocation made
// through new (the over-aligned forms allocate apart and are not counted; nothing here uses them).
void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
