#pragma once
// HoldWalk: the 32 hold values of a dealt hand from the totals of the final hands that hold each set of its cards,
// for final hands of five cards (HoldValues) or six (SixCardHoldValues: the five after the draw and one more card
// dealt from what the pack has left, all six valued together).
//
// Why it works: a final hand that holds a pattern's cards holds exactly one set of the other dealt cards beside
// them, so the pattern's own draws are all the final hands holding its cards less the draws of every larger
// pattern; a larger pattern has the larger index, so walking down finds them done. Each pattern's total is then
// shared by its draws: C(pack - 5, handSize - held) of them.
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "poker/trainer/engine/HoldPattern.h"
#include "poker/trainer/engine/SortingNetwork.h"

namespace Common::Stoplight {

class HoldWalk {
 public:
  static constexpr int kPatterns = HoldPattern::kPatterns;

  // C(n, k) for the small k of final hands (any k up to n; 0 outside).
  static constexpr std::int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
  }

  // The expected value of each hold pattern of `dealt` (five different codes of the pack in dealt order; bit
  // 2^(4 - i) holds card i), with totalHolding(sorted, count) the total value of the final hands of `handSize`
  // cards that hold those `count` ascending codes. Anything but five different codes of the pack is a programming
  // error of `who` (std::logic_error).
  template <class TotalHolding>
  static std::array<double, kPatterns> Holds(const std::array<int, 5>& dealt, int packSize, int handSize, const char* who,
                                             TotalHolding&& totalHolding) {
    // Sorted once, every set of the dealt cards comes out ascending; bitOf maps a sorted position back to the bit
    // of the card's dealt position.
    std::array<int, 5> sorted = dealt;
    SortingNetwork::SortFive(sorted.data());
    for (size_t s = 0; s < 5; ++s)
      if (sorted[s] < 0 || sorted[s] >= packSize || (s > 0 && sorted[s] == sorted[s - 1]))
        throw std::logic_error(std::string(who) + ": a dealt hand is five different cards of the pack");
    std::array<int, 5> bitOf{};
    for (int s = 0; s < 5; ++s)
      for (int i = 0; i < 5; ++i)
        if (dealt[static_cast<size_t>(i)] == sorted[static_cast<size_t>(s)]) bitOf[static_cast<size_t>(s)] = HoldPattern::Bit(i);

    std::array<double, kPatterns> bySorted{};
    for (int q = kPatterns - 1; q >= 0; --q) {
      int held[5];
      int count = 0;
      for (int s = 0; s < 5; ++s)
        if (HoldPattern::Holds(q, s)) held[count++] = sorted[static_cast<size_t>(s)];
      double hands = totalHolding(static_cast<const int*>(held), count);
      HoldPattern::ForEachLarger(q, [&](int larger) { hands -= bySorted[static_cast<size_t>(larger)]; });
      bySorted[static_cast<size_t>(q)] = hands;
    }
    // The draws of a pattern of h held cards, by h.
    std::array<double, 6> draws{};
    for (int held = 0; held <= 5; ++held)
      draws[static_cast<size_t>(held)] = static_cast<double>(Choose(packSize - 5, handSize - held));
    std::array<double, kPatterns> ev{};
    for (int q = 0; q < kPatterns; ++q) {
      int p = 0;
      for (int s = 0; s < 5; ++s)
        if (HoldPattern::Holds(q, s)) p |= bitOf[static_cast<size_t>(s)];
      const auto held = static_cast<size_t>(std::popcount(static_cast<unsigned>(q)));
      ev[static_cast<size_t>(p)] = bySorted[static_cast<size_t>(q)] / draws[held];
    }
    return ev;
  }
};

}  // namespace Common::Stoplight
