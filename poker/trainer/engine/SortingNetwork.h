#pragma once
// SortingNetwork: fixed compare-exchange sequences for the few ranks of a hand; branch-light and allocation-free,
// which is what a classifier run millions of times wants.
#include <utility>

namespace Common::Stoplight {

class SortingNetwork {
 public:
  static constexpr void SortFive(int* r) {
    Exchange(r[0], r[1]);
    Exchange(r[3], r[4]);
    Exchange(r[2], r[4]);
    Exchange(r[2], r[3]);
    Exchange(r[1], r[4]);
    Exchange(r[0], r[3]);
    Exchange(r[0], r[2]);
    Exchange(r[1], r[3]);
    Exchange(r[1], r[2]);
  }
  static constexpr void SortFour(int* r) {
    Exchange(r[0], r[1]);
    Exchange(r[2], r[3]);
    Exchange(r[0], r[2]);
    Exchange(r[1], r[3]);
    Exchange(r[1], r[2]);
  }
  // Up to five values (insertion sort; the deuce classifiers sort only their natural cards).
  static constexpr void SortFew(int* r, int count) {
    for (int i = 1; i < count; ++i)
      for (int j = i; j > 0 && r[j - 1] > r[j]; --j) Exchange(r[j - 1], r[j]);
  }

 private:
  static constexpr void Exchange(int& low, int& high) {
    if (high < low) std::swap(low, high);
  }
};

}  // namespace Common::Stoplight
