#pragma once
// PokerStoplight: the engine's grades as hold patterns for the training screens. A hold pattern is five flags in
// dealt order; flag i is set when the pattern index holds the bit 2^(4 - i) (card 0 = 16 ... card 4 = 1).
#include <array>
#include <span>
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameFamily.h"

namespace Common::Stoplight {

using HoldFlags = std::array<bool, 5>;

class PokerStoplight {
 public:
  // Grades the hand (five evaluation codes in dealt order) and appends the patterns graded best to greenHolds
  // and those graded second-best to yellowHolds, in ascending index order; neither list is cleared. A family
  // without a table, or a hand of another length (logged as an error), appends nothing.
  static void GetHoldPatterns(std::span<const int> cards, Poker::GameFamily paytableFamily,
                              std::vector<HoldFlags>& greenHolds, std::vector<HoldFlags>& yellowHolds);
  // Splits the pattern indices of a grade list into grade 1 and grade 2, ascending; grade 3 is skipped. Only the
  // entries the list has are read.
  static void OrganiseHolds(std::span<const int> bestHolds, std::vector<int>& greenIndices,
                            std::vector<int>& yellowIndices);
  static HoldFlags CalculateHold(int index);
  // The lowest pattern index graded 1; 0 when none is.
  static int GetBestHold(std::span<const int> bestHolds);
  // The flags of the best hold; no flag for a family without a table or a hand of another length.
  static HoldFlags GetBestHoldPattern(std::span<const int> cards, Poker::GameFamily paytableFamily);
  // The evaluation code of each card, same order.
  static std::vector<int> GetCardInts(std::span<const Poker::Card> cards);
};

}  // namespace Common::Stoplight
