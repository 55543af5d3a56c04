#pragma once
// FennochMultiplier: the bank rules of one paytable family in the animal-bank game: how many points a dealt result
// adds to a bank, how likely a bank of a given size is to blow at the next deal, and what a blown bank restarts
// from. Plain values; every draw comes from the app's seeded generator (Engine::Random), so a seed replays a blow.
//
// Layout: ten range rows of bank sizes (1-2, 3-5, ... 33-36) shared by every family; per row a chance in
// thousandths (a weight of 1000 always blows); two restart values (0 and the bonus 12) drawn 80:20.
// FennochMultiplierTables() builds the family table, one rule set per GameFamily value.
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"

namespace Common::Stoplight {
class OptimalReturn;
}

namespace Poker::Fennoch {

class FennochMultiplier {
 public:
  using Accumulation = std::unordered_map<HandResultType, int>;
  static constexpr int kRows = 10;
  static constexpr int kMaximumBank = 36;

  FennochMultiplier(std::array<int, kRows> distributionWeights, std::array<int, 2> resetMultipliers,
                    std::array<int, 2> resetMultiplierWeights, std::shared_ptr<const Accumulation> accumulationDictionary);

  std::array<std::array<int, 2>, kRows> distributionRanges;
  std::array<int, kRows> distributionWeights;
  std::array<int, 2> resetMultipliers;
  std::array<int, 2> resetMultiplierWeights;
  std::shared_ptr<const Accumulation> accumulationDictionary;  // shared within a group of families

  // forceBonus: always the bonus restart; otherwise a weighted draw of the two restarts.
  int getResetMultiplier(bool forceBonus) const;
  bool isBonusResetMultiplier(int multiplier) const { return multiplier == resetMultipliers[1]; }
  int getInitialResetMultiplier() const { return resetMultipliers[0]; }
  // A bank of exactly 3 never blows (and draws nothing); otherwise one draw of 0..999 against its row's weight.
  bool willDistribute(int multiplier) const;
  // The row holding the size; row 0 (logged as an error) for a size outside every row.
  int getDistributionRangeIndex(int multiplier) const;
  // Five- and four-of-a-kind variants fold into FiveK and FourOfAKind first. A result outside the map (after the
  // fold) adds nothing and says so in the log, rather than growing a bank on a category the family never pays.
  int getAccumulationMultiplier(HandResultType result) const;
  // valueOfPair: the rank code without suit (0 two .. 8 ten): 2 for twos to fives, 3 for sixes to tens.
  static int getAccumulationMultiplierLowPair(int valueOfPair) { return valueOfPair > 3 ? 3 : 2; }
  static bool isFiveKVariant(HandResultType result);
  static bool isFourKVariant(HandResultType result);
  // The points a dealt hand adds to a bank: a paid result by the map; a hand dealt Nothing by its pairs (rank
  // codes two 0 .. ace 12 in card order, -1 for no card): in a deuces game jacks or better with deuces, or two
  // pairs; else its first low pair (a high pair with it counts as jacks or better, or as two pairs); 0 without.
  int DealtPoints(HandResultType result, bool deuces, const std::array<int, 5>& ranks) const;
};

// The hands' multipliers of a round at the full bet summed, in the long run of the two banks and the reserve: a
// blown bank gives its points to the hands, a round without a blow 1 to each. pointChances[p] is the chance that
// a dealt hand adds p points. The banks are fed by dealt results and blow before the deal, so a round's multipliers
// never depend on its own cards: the game returns its paytable's figure times this over the hand count.
double MeanRoundMultiplier(const FennochMultiplier& rules, const std::vector<double>& pointChances, int hands);

// The chance of each count of points a dealt hand adds, by count, over every deal of the family's pack: a paid
// result's points by the family's own evaluation, a hand dealt Nothing by its pairs; empty for a family the engine
// can't price. `returns` keeps the classes of dealt hands it counts over (FennochFigures.cpp).
std::vector<double> PointChances(GameFamily family, const FennochMultiplier& rules, Common::Stoplight::OptimalReturn& returns);

// The family table: GameFamily value -> its rule set, in the order the game builds it.
std::map<int, FennochMultiplier> FennochMultiplierTables();

}  // namespace Poker::Fennoch
