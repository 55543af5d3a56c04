#pragma once
// Counts every call of the global operator new in the program that links AllocationCounter.cpp (which replaces
// it), so a test or a benchmark can show that a path allocates nothing:
//
//   const size_t before = AllocationCounter::Count();
//   ...the path...
//   EXPECT_EQ(AllocationCounter::Count() - before, 0u);
#include <cstddef>

class AllocationCounter {
 public:
  static size_t Count();
};
