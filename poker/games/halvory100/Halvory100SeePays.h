#pragma once
// Halvory100SeePays: the see-pays window of the hundred-hand multiplier game: bets 1 to 5 mark their column, and
// a sixth step stands for the top bet with the multiplier coin, keeping the fifth column marked (the coin buys the
// multiplier, not other pays).
#include "poker/core/views/SeePaysTable.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100SeePays : public ::Poker::SeePaysTable {
 public:
  static constexpr int kTopWithCoin = 6;

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
};

}  // namespace Games::Poker::MorvaneHalvory
