// An analysis allocates nothing once its classifier's tables exist. Every allocation of this test program passes
// through the counting operator new below; only those made while a counter is open are counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "poker/trainer/engine/StoplightTables.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// Out of line, so that the compiler does not pair this free with the operator new it cannot see through.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace {

TEST(AllocationTest, AHoldAnalysisAllocatesNothing) {
  using Poker::GameFamily;
  for (GameFamily family :
       {GameFamily::F0SF0, GameFamily::F8SF0, GameFamily::F9SF0, GameFamily::F204SF2, GameFamily::F1810SF1}) {
    auto table = Common::Stoplight::StoplightTables::Make(*Common::Stoplight::StoplightTables::Find(family));
    table->holdArray(11, 37, 15, 44, 7);  // builds the classifier's tables
    table->ResetValues();
    allocations = 0;
    counting = true;
    table->holdArray(0, 13, 26, 8, 51);
    table->ResetValues();
    table->holdArray(12, 11, 10, 9, 8);
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << Poker::ToString(family);
    EXPECT_TRUE(table->analysed()) << Poker::ToString(family);
  }
}

}  // namespace
