// The ladder data of every paytable the gold game offers: three data sets each (any hand count, 5 hands, 10
// hands). The more hands bet, the more pays a dealt hand already brings, so the ladders climb less high.
//
// What a player meets: a dealt high pair lights the two-pair and trips ladders, a dealt two pair the full house,
// dealt trips the quads; a dealt straight, flush, full house or quads raises its own ladder, so a pat hand that
// keeps coming back pays more each time. The royal never multiplies (a dealt royal is paid plain), and the lowest
// pay row has no ladder. No category shares another's ladder in these tables.
#include <span>

#include "poker/games/vornicgold/VornicGoldScenes.h"

namespace Poker::VornicGold {

namespace {

using R = HandResultType;
using F = GameFamily;
using Set = VornicGoldSideCatData::HandDataSet;

// Ladder tops by hand count: 3 hands, 5 hands, 10 hands. The full bet pays each hand at five coins for ten, so the
// ladders carry half the return; most of it rides on the quads' and straight flush's ladders, which a dealt trips
// or a pat hand keeps raising. These tops bring the three-hand Double Bonus full bet to about 98% with good play.
struct Tops {
  std::vector<int32_t> small, middle, large;  // two pair and trips; straight, flush, full house; quads and the straight flush
};
const Tops kTops[3] = {
    {{1, 2}, {1, 2, 3, 4}, {1, 2, 3, 5, 6}},
    {{1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5}},
    {{1, 2}, {1, 2, 3}, {1, 2, 3, 4}},
};
// Jacks or Better and Bonus Poker pay their quads far less than Double Bonus, so their ladders climb higher to make
// up part of it (Jacks or Better's quads ladder highest of all); their three-hand full bets still measure lower: about
// 90.5% for Jacks or Better and 96% for Bonus Poker with good play.
const Tops kRicherTops[3] = {
    {{1, 2, 3}, {1, 2, 3, 4, 5}, {1, 2, 4, 6, 8, 10}},
    {{1, 2}, {1, 2, 3, 4}, {1, 2, 3, 5, 6}},
    {{1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5}},
};
const Tops kJacksTops[3] = {
    {{1, 2, 3}, {1, 2, 3, 4, 5}, {2, 4, 7, 10}},
    {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 4, 6, 8}},
    {{1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5}},
};

Set MakeSet(const Tops& tops, std::span<const R> fours) {
  Set set;
  set.progressions = {{R::TwoPair, tops.small},     {R::ThreeOfAKind, tops.small}, {R::Straight, tops.middle},
                      {R::Flush, tops.middle},      {R::FullHouse, tops.middle},   {R::StraightFlush, tops.large}};
  for (R four : fours) set.progressions.push_back({four, tops.large});
  set.activatingPaycats = {{R::JacksOrBetter, {R::TwoPair, R::ThreeOfAKind}},
                           {R::TwoPair, {R::FullHouse}},
                           {R::ThreeOfAKind, {fours.begin(), fours.end()}},
                           {R::Straight, {R::Straight}},
                           {R::Flush, {R::Flush}},
                           {R::FullHouse, {R::FullHouse}},
                           {R::StraightFlush, {R::StraightFlush}}};
  for (R four : fours) set.activatingPaycats.push_back({four, {four}});
  // Every ladder starts on its first rung (1X; 2X for Jacks or Better's quads and straight flush).
  for (const auto& ladder : set.progressions) set.startingIndices.push_back({ladder.eval, 0});
  return set;
}

constexpr R kJacksFours[] = {R::FourOfAKind};
constexpr R kBonusFours[] = {R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK};

std::vector<Set> SetsFor(std::span<const R> fours, const Tops (&tops)[3] = kTops) {
  return {MakeSet(tops[0], fours), MakeSet(tops[1], fours), MakeSet(tops[2], fours)};
}

}  // namespace

const std::vector<GameFamily>& VornicGoldPaytables() {
  static const std::vector<GameFamily> families = {F::F0SF0, F::F1SF0, F::F3SF0};
  return families;
}

std::vector<Set> VornicGoldLadders(GameFamily family) {
  switch (family) {
    case F::F0SF0: return SetsFor(kJacksFours, kJacksTops);
    case F::F1SF0: return SetsFor(kBonusFours, kRicherTops);
    case F::F3SF0: return SetsFor(kBonusFours);
    default: return {};
  }
}

}  // namespace Poker::VornicGold
