#pragma once
// Counts the calls of the global operator new made on the calling thread, in the program that links
// AllocationCounter.cpp (which replaces it), so a test or a benchmark can show that a path allocates nothing
// (another thread's work, such as an HTTP worker left from an earlier test of the same process, is not the path's):
//
//   const size_t before = AllocationCounter::Count();
//   ...the path...
//   EXPECT_EQ(AllocationCounter::Count() - before, 0u);
#include <cstddef>

class AllocationCounter {
 public:
  static size_t Count();
};
