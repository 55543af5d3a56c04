#include "poker/core/paytables/PaytableValues.h"

#include <array>
#include <cstdint>

#include "engine/core/Statics.h"

// Contents: the nineteen category orders; the pays of every family, grouped by game type; the build.
//
// Each family names its category order and lists its pays top row first: a plain number is the pay per credit,
// Flat(p, f) a row paying p per credit that pays the flat amount f instead at the maximum bet, ColourRows(p, s) the
// six colour rows. The comments name the machine tables the pays follow (full house / flush, for the double bonus
// tables full house / flush / straight), from the full-pay table of a game type down to the tight ones.

namespace Poker {

namespace {

using H = HandResultType;
using F = GameFamily;

constexpr size_t kMaxRows = 19;

// A short list built from single entries and other lists, so that the orders and pays read as their parts.
template <class T>
struct RowList {
  std::array<T, kMaxRows> items{};
  size_t size = 0;

  constexpr void Add(T item) { items[size++] = item; }
  constexpr void Add(const RowList& more) {
    for (size_t i = 0; i < more.size; ++i) Add(more.items[i]);
  }
};

template <class T, class... Parts>
constexpr RowList<T> List(Parts... parts) {
  RowList<T> list;
  (list.Add(parts), ...);
  return list;
}

// ---------------------------------------------------------------- category orders, top row first

using CategoryOrder = RowList<H>;
template <class... Parts>
constexpr CategoryOrder Order(Parts... parts) {
  return List<H>(parts...);
}

// The parts that recur: the paying hands below the fours, the bonus fours by rank, the fours with a kicker, the
// side-check fours (a three of a kind whose other two cards add up to it), the colour rows that stand right behind
// the royal flush (black and red royal flush, straight flush and flush), and the tops and ladders of the wild games.
constexpr CategoryOrder kJacksLadder =
    Order(H::FullHouse, H::Flush, H::Straight, H::ThreeOfAKind, H::TwoPair, H::JacksOrBetter);
constexpr CategoryOrder kBonusFours = Order(H::FourOfAKind_Aces, H::FourOfAKind_234, H::FourOfAKind_5ThruK);
constexpr CategoryOrder kKickerFours = Order(H::FourOfAKind_AceKicker, H::FourOfAKind_234Kicker, kBonusFours);
constexpr CategoryOrder kSideCheckFours = Order(H::FourOfAKind_234Brondel, H::FourOfAKind_5ThruKBrondel);
constexpr CategoryOrder kColourCategories =
    Order(H::Ombrisk_BlackRoyalFlush, H::Ombrisk_RedRoyalFlush, H::Ombrisk_BlackStraightFlush,
          H::Ombrisk_RedStraightFlush, H::Ombrisk_BlackFlush, H::Ombrisk_RedFlush);
constexpr CategoryOrder kJokerTop =
    Order(H::RoyalFlush_NoWild, H::FiveK, H::RoyalFlush_Wild, H::StraightFlush, H::FourOfAKind, H::FullHouse, H::Flush,
          H::Straight, H::ThreeOfAKind, H::TwoPair);
constexpr CategoryOrder kDeucesLadder =
    Order(H::StraightFlush, H::FourOfAKind, H::FullHouse, H::Flush, H::Straight, H::ThreeOfAKind);

constexpr CategoryOrder kJacksOrder = Order(H::RoyalFlush, H::StraightFlush, H::FourOfAKind, kJacksLadder);
constexpr CategoryOrder kBonusOrder = Order(H::RoyalFlush, H::StraightFlush, kBonusFours, kJacksLadder);
constexpr CategoryOrder kDoubleDoubleOrder = Order(H::RoyalFlush, H::StraightFlush, kKickerFours, kJacksLadder);
constexpr CategoryOrder kTripleDoubleOrder = Order(H::RoyalFlush, kKickerFours, H::StraightFlush, kJacksLadder);
constexpr CategoryOrder kJokerKingsOrder = Order(kJokerTop, H::KingsOrBetter);
constexpr CategoryOrder kJokerAcesOrder = Order(kJokerTop, H::AcesOrBetter);
constexpr CategoryOrder kJokerTwoPairOrder = kJokerTop;
constexpr CategoryOrder kDeucesOrder =
    Order(H::RoyalFlush_NoWild, H::FourW, H::RoyalFlush_Wild, H::FiveK, kDeucesLadder);
constexpr CategoryOrder kDeucesBonusOrder =
    Order(H::RoyalFlush_NoWild, H::FourTwoPlusAce, H::FourW, H::RoyalFlush_Wild, H::FiveOfAKind_Aces,
          H::FiveOfAKind_3Thru5, H::FiveOfAKind_6ThruK, kDeucesLadder);
constexpr CategoryOrder kColourJacksOrder =
    Order(H::RoyalFlush, kColourCategories, H::StraightFlush, H::FourOfAKind, kJacksLadder);
constexpr CategoryOrder kColourBonusOrder =
    Order(H::RoyalFlush, kColourCategories, H::StraightFlush, kBonusFours, kJacksLadder);
constexpr CategoryOrder kColourDoubleDoubleOrder =
    Order(H::RoyalFlush, kColourCategories, H::StraightFlush, kKickerFours, kJacksLadder);
constexpr CategoryOrder kColourTripleDoubleOrder =
    Order(H::RoyalFlush, kColourCategories, kKickerFours, H::StraightFlush, kJacksLadder);
// Fours with a black jack (the jack of spades or clubs) as the fifth card.
constexpr CategoryOrder kBlackJackBonusOrder =
    Order(H::RoyalFlush, H::FourOfAKind_Aces_BJ, H::FourOfAKind_234_BJ, H::FourOfAKind_BJ, H::FourOfAKind_Or_4Jacks,
          H::FourOfAKind_234, H::StraightFlush, H::FourOfAKind, kJacksLadder);
constexpr CategoryOrder kSideCheckJacksOrder =
    Order(H::RoyalFlush, H::StraightFlush, H::FourOfAKind, H::FourOfAKind_Brondel, kJacksLadder);
constexpr CategoryOrder kSideCheckBonusOrder =
    Order(H::RoyalFlush, H::StraightFlush, kBonusFours, kSideCheckFours, kJacksLadder);
constexpr CategoryOrder kSideCheckDoubleDoubleOrder =
    Order(H::RoyalFlush, H::StraightFlush, kKickerFours, kSideCheckFours, kJacksLadder);
constexpr CategoryOrder kSideCheckTripleDoubleOrder =
    Order(H::RoyalFlush, kKickerFours, kSideCheckFours, H::StraightFlush, kJacksLadder);
constexpr CategoryOrder kQuadsFirstOrder = Order(H::RoyalFlush, H::FourOfAKind, H::StraightFlush, kJacksLadder);

// ---------------------------------------------------------------- the families

struct Pay {
  constexpr Pay() = default;
  constexpr Pay(int32_t perCredit) : betFactor(perCredit) {}  // implicit: a plain number in the table is a plain pay
  constexpr Pay(int32_t perCredit, int32_t flat) : betFactor(perCredit), maxBonus(flat) {}
  int32_t betFactor = 0;
  int32_t maxBonus = -1;
};
constexpr Pay Flat(int32_t perCredit, int32_t flat) { return {perCredit, flat}; }

using PayList = RowList<Pay>;
template <class... Parts>
constexpr PayList Pays(Parts... parts) {
  return List<Pay>(parts...);
}

// The six colour rows at perCredit (-1 or 0) below the maximum bet, with their flat amounts: 2000 for both royal
// flushes, straightFlush for both straight flushes, 20 for both flushes.
constexpr PayList ColourRows(int32_t perCredit, int32_t straightFlush) {
  return Pays(Flat(perCredit, 2000), Flat(perCredit, 2000), Flat(perCredit, straightFlush),
              Flat(perCredit, straightFlush), Flat(perCredit, 20), Flat(perCredit, 20));
}

struct FamilyPays {
  GameFamily family;
  const CategoryOrder& order;
  PayList pays;
};

// Rows that recur: the royal flush with its flat 4000 at maximum bet, and the Triple Double Bonus top rows.
constexpr Pay kRoyal = Flat(250, 4000);
constexpr Pay kTdbRoyal = Flat(400, 4000);
constexpr Pay kTdbAceKicker = Flat(400, 4000);

constexpr FamilyPays kFamilies[] = {
    // ---- Jacks or Better: 9/6, 9/5, 8/6, 8/5, 7/5, 6/5
    {F::F0SF0, kJacksOrder, Pays(kRoyal, 50, 25, 9, 6, 4, 3, 2, 1)},
    {F::F0SF1, kJacksOrder, Pays(kRoyal, 50, 25, 9, 5, 4, 3, 2, 1)},
    {F::F0SF2, kJacksOrder, Pays(kRoyal, 50, 25, 8, 6, 4, 3, 2, 1)},
    {F::F0SF3, kJacksOrder, Pays(kRoyal, 50, 25, 8, 5, 4, 3, 2, 1)},
    {F::F0SF4, kJacksOrder, Pays(kRoyal, 50, 25, 7, 5, 4, 3, 2, 1)},
    {F::F0SF5, kJacksOrder, Pays(kRoyal, 50, 25, 6, 5, 4, 3, 2, 1)},
    {F::F0SF200, kJacksOrder, Pays(kRoyal, 50, 25, 9, 6, 4, 3, 2, 1)},  // 9/6
    {F::F0SF300, kJacksOrder, Pays(kRoyal, 50, 25, 8, 5, 4, 3, 2, 1)},  // 8/5
    {F::F0SF2A, kJacksOrder, Pays(250, 50, 25, 8, 6, 4, 3, 2, 1)},      // 8/6, royal without the flat amount
    // with the side-check four: 9/6, 8/5
    {F::F170SF0, kSideCheckJacksOrder, Pays(kRoyal, 50, 25, 25, 9, 6, 4, 3, 2, 1)},
    {F::F170SF3, kSideCheckJacksOrder, Pays(kRoyal, 50, 25, 25, 8, 5, 4, 3, 2, 1)},
    // with the colour rows: 9/5, 8/6, 8/5, 7/5
    {F::F200SF1, kColourJacksOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 25, 9, 5, 4, 3, 2, 1)},
    {F::F200SF3, kColourJacksOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 25, 8, 6, 4, 3, 2, 1)},
    {F::F200SF4, kColourJacksOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 25, 8, 5, 4, 3, 2, 1)},
    {F::F200SF5, kColourJacksOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 25, 7, 5, 4, 3, 2, 1)},

    // ---- Bonus Deluxe (every four 80, two pair 1): 9/6, 8/6, 8/5, 7/5, 6/5, 9/5
    {F::F2SF0, kJacksOrder, Pays(kRoyal, 50, 80, 9, 6, 4, 3, 1, 1)},
    {F::F2SF1, kJacksOrder, Pays(kRoyal, 50, 80, 8, 6, 4, 3, 1, 1)},
    {F::F2SF2, kJacksOrder, Pays(kRoyal, 50, 80, 8, 5, 4, 3, 1, 1)},
    {F::F2SF3, kJacksOrder, Pays(kRoyal, 50, 80, 7, 5, 4, 3, 1, 1)},
    {F::F2SF4, kJacksOrder, Pays(kRoyal, 50, 80, 6, 5, 4, 3, 1, 1)},
    {F::F2SF5, kJacksOrder, Pays(kRoyal, 50, 80, 9, 5, 4, 3, 1, 1)},
    {F::F2SF200, kJacksOrder, Pays(kRoyal, 50, 80, 9, 6, 4, 3, 1, 1)},   // 9/6
    {F::F2SF300, kJacksOrder, Pays(kRoyal, 50, 80, 8, 6, 4, 3, 1, 1)},   // 8/6
    {F::F2SF400, kJacksOrder, Pays(kRoyal, 50, 80, 7, 5, 4, 3, 1, 1)},   // 7/5
    {F::F2SF4A, kQuadsFirstOrder, Pays(250, 80, 50, 6, 6, 4, 3, 1, 1)},  // 6/6, four before straight flush, no flat
    {F::F182SF1, kJacksOrder, Pays(kRoyal, 50, 80, 8, 6, 4, 3, 1, 1)},
    {F::F182SF2, kJacksOrder, Pays(kRoyal, 50, 80, 8, 5, 4, 3, 1, 1)},
    {F::F182SF3, kJacksOrder, Pays(kRoyal, 50, 80, 7, 5, 4, 3, 1, 1)},
    {F::F182SF4, kJacksOrder, Pays(kRoyal, 50, 80, 6, 5, 4, 3, 1, 1)},
    // with the colour rows: 8/6, 7/5, 8/5
    {F::F202SF1, kColourJacksOrder, Pays(kRoyal, ColourRows(0, 300), 50, 80, 8, 6, 4, 3, 1, 1)},
    {F::F202SF2, kColourJacksOrder, Pays(kRoyal, ColourRows(0, 300), 50, 80, 7, 5, 4, 3, 1, 1)},
    {F::F202SF3, kColourJacksOrder, Pays(kRoyal, ColourRows(0, 300), 50, 80, 8, 5, 4, 3, 1, 1)},

    // ---- Bonus Poker (aces 80, twos to fours 40, fives to kings 25): 8/5, 7/5, 6/5
    {F::F1SF0, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1)},
    {F::F1SF1, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1)},
    {F::F1SF2, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},
    {F::F1SF4, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1)},    // 8/5
    {F::F1SF5, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1)},    // 7/5
    {F::F1SF200, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},  // 6/5
    {F::F1SF0A, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, Flat(8, 50), Flat(5, 42), 4, 3, 2, 1)},
    {F::F1SF2A, kBonusOrder, Pays(250, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},  // 6/5, royal without the flat amount
    // with the side-check fours: 8/5, 7/5
    {F::F171SF0, kSideCheckBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 40, 25, 8, 5, 4, 3, 2, 1)},
    {F::F171SF1, kSideCheckBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 40, 25, 7, 5, 4, 3, 2, 1)},
    // 8/5 with two pair 1, 7/5, 6/5
    {F::F181SF0, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 8, 5, 4, 3, 1, 1)},
    {F::F181SF1, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1)},
    {F::F181SF2, kBonusOrder, Pays(kRoyal, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},
    // with the colour rows: 7/5, 6/5, 6/5 with a colour straight flush of 285
    {F::F201SF1, kColourBonusOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 80, 40, 25, 7, 5, 4, 3, 2, 1)},
    {F::F201SF2, kColourBonusOrder, Pays(kRoyal, ColourRows(-1, 300), 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},
    {F::F201SF200, kColourBonusOrder, Pays(kRoyal, ColourRows(-1, 285), 50, 80, 40, 25, 6, 5, 4, 3, 2, 1)},
    // fours with a black jack: 9/7, 9/6, 8/6, 8/5, 7/5
    {F::F114SF0, kBlackJackBonusOrder, Pays(kRoyal, 800, 400, 160, 160, 80, 50, 25, 9, 7, 4, 3, 1, 1)},
    {F::F114SF1, kBlackJackBonusOrder, Pays(kRoyal, 800, 400, 160, 160, 80, 50, 25, 9, 6, 4, 3, 1, 1)},
    {F::F114SF2, kBlackJackBonusOrder, Pays(kRoyal, 800, 400, 160, 160, 80, 50, 25, 8, 6, 4, 3, 1, 1)},
    {F::F114SF3, kBlackJackBonusOrder, Pays(kRoyal, 800, 400, 160, 160, 80, 50, 25, 8, 5, 4, 3, 1, 1)},
    {F::F114SF4, kBlackJackBonusOrder, Pays(kRoyal, 800, 400, 160, 160, 80, 50, 25, 7, 5, 4, 3, 1, 1)},

    // ---- Double Bonus (aces 160, twos to fours 80, fives to kings 50, two pair 1): full house / flush / straight
    {F::F3SF0, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1)},               // 10/7/5
    {F::F3SF1, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1)},                // 9/7/5
    {F::F3SF2, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1)},                // 9/6/5
    {F::F3SF3, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 4, 3, 1, 1)},                // 9/6/4
    {F::F3SF4, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 8, 5, 4, 3, 1, 1)},                // 8/5/4
    {F::F3SF6, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 10, 6, 5, 3, 1, 1)},               // 10/6/5
    {F::F3SF7, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 5, 4, 3, 1, 1)},                // 9/5/4
    {F::F3SF8, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1)},               // 10/7/5
    {F::F3SF9, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1)},                // 9/7/5
    {F::F3SF10, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1)},               // 9/6/5
    {F::F3SF11, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 8, 5, 4, 3, 1, 1)},               // 8/5/4
    {F::F3SF200, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1)},             // 10/7/5
    {F::F3SF300, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 4, 3, 1, 1)},              // 9/6/4
    {F::F3SF700, kBonusOrder, Pays(kRoyal, Flat(50, 1000), 160, 80, 50, 9, 5, 4, 3, 1, 1)},  // 9/5/4
    // with the side-check fours: 9/7/5, 9/6/5
    {F::F173SF1, kSideCheckBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 80, 50, 9, 7, 5, 3, 1, 1)},
    {F::F173SF2, kSideCheckBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 80, 50, 9, 6, 5, 3, 1, 1)},
    // 9/7/5, 9/6/5, 9/6/4, 8/5/4
    {F::F183SF1, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1)},
    {F::F183SF2, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1)},
    {F::F183SF3, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F183SF4, kBonusOrder, Pays(kRoyal, 50, 160, 80, 50, 8, 5, 4, 3, 1, 1)},
    // with the colour rows: 9/7/5, 9/6/4, 9/7/5 (colour straight flush 250), 9/5/4 (200)
    {F::F203SF2, kColourBonusOrder, Pays(kRoyal, ColourRows(0, 300), 50, 160, 80, 50, 9, 7, 5, 3, 1, 1)},
    {F::F203SF3, kColourBonusOrder, Pays(kRoyal, ColourRows(0, 300), 50, 160, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F203SF7, kColourBonusOrder, Pays(kRoyal, ColourRows(0, 250), 50, 160, 80, 50, 9, 7, 5, 3, 1, 1)},
    {F::F203SF700, kColourBonusOrder, Pays(kRoyal, ColourRows(0, 200), 50, 160, 80, 50, 9, 5, 4, 3, 1, 1)},

    // ---- Double Double Bonus (aces with a two to four 400, twos to fours with an ace to four 160, aces 160,
    // twos to fours 80, fives to kings 50): 10/6, 9/6, 9/5, 8/5, 7/5, 6/5
    {F::F4SF0, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 10, 6, 4, 3, 1, 1)},
    {F::F4SF1, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F4SF2, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1)},
    {F::F4SF3, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1)},
    {F::F4SF4, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 7, 5, 4, 3, 1, 1)},
    {F::F4SF5, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 6, 5, 4, 3, 1, 1)},
    {F::F4SF200, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1)},   // 9/6
    {F::F4SF222, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 10, 6, 4, 3, 1, 1)},  // 10/6
    {F::F4SF300, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1)},   // 9/5
    {F::F4SF400, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1)},   // 8/5
    {F::F4SF1A, kDoubleDoubleOrder,
     Pays(kRoyal, 50, 400, 160, 160, 80, 50, Flat(9, 50), Flat(6, 42), Flat(4, 25), 3, 1, 1)},  // 9/6
    // with the side-check fours (aces 200, twos to fours with a kicker 200): 9/6, 9/5
    {F::F174SF1, kSideCheckDoubleDoubleOrder, Pays(kRoyal, 50, 400, 200, 200, 80, 50, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F174SF2, kSideCheckDoubleDoubleOrder, Pays(kRoyal, 50, 400, 200, 200, 80, 50, 80, 50, 9, 5, 4, 3, 1, 1)},
    // 9/6, 9/5, 8/5, 7/5, 6/5
    {F::F184SF1, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F184SF2, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1)},
    {F::F184SF3, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1)},
    {F::F184SF4, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 7, 5, 4, 3, 1, 1)},
    {F::F184SF5, kDoubleDoubleOrder, Pays(kRoyal, 50, 400, 160, 160, 80, 50, 6, 5, 4, 3, 1, 1)},
    // with the colour rows: 9/6, 8/5, 7/5 (colour straight flush 250), 6/5 (225), 9/5
    {F::F204SF2, kColourDoubleDoubleOrder,
     Pays(kRoyal, ColourRows(0, 300), 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1)},
    {F::F204SF3, kColourDoubleDoubleOrder,
     Pays(kRoyal, ColourRows(0, 300), 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1)},
    {F::F204SF4, kColourDoubleDoubleOrder,
     Pays(kRoyal, ColourRows(0, 250), 50, 400, 160, 160, 80, 50, 7, 5, 4, 3, 1, 1)},
    {F::F204SF5, kColourDoubleDoubleOrder,
     Pays(kRoyal, ColourRows(0, 225), 50, 400, 160, 160, 80, 50, 6, 5, 4, 3, 1, 1)},
    {F::F204SF200, kColourDoubleDoubleOrder,
     Pays(kRoyal, ColourRows(0, 300), 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1)},

    // ---- Triple Double Bonus (aces with a two to four 400 / 4000 at maximum bet, twos to fours with an ace to
    // four 400, aces 160, twos to fours 80, fives to kings 50, three of a kind 2): 9/7, 9/6, 9/5, 8/5, 7/5, 8/6
    {F::F7SF0, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},
    {F::F7SF1, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    {F::F7SF2, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},
    {F::F7SF3, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},
    {F::F7SF4, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},
    {F::F7SF5, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 8, 6, 4, 2, 1, 1)},
    {F::F7SF7, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},   // 9/7
    {F::F7SF8, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},   // 9/6
    {F::F7SF10, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},  // 9/5
    {F::F7SF11, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},  // 8/5
    {F::F7SF12, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},  // 7/5
    // the aces with a kicker at 800 a credit at every bet, as their bases above
    {F::F7SF0_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},
    {F::F7SF1_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    {F::F7SF2_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},
    {F::F7SF3_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},
    {F::F7SF4_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},
    {F::F7SF7_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},
    {F::F7SF8_400800, kTripleDoubleOrder, Pays(kTdbRoyal, 800, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    // the aces with a kicker at 250 a credit and 4000 at maximum bet, as their bases above
    {F::F7SF0_250800, kTripleDoubleOrder, Pays(kTdbRoyal, Flat(250, 4000), 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},
    {F::F7SF1_250800, kTripleDoubleOrder, Pays(kTdbRoyal, Flat(250, 4000), 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    {F::F7SF2_250800, kTripleDoubleOrder, Pays(kTdbRoyal, Flat(250, 4000), 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},
    {F::F7SF3_250800, kTripleDoubleOrder, Pays(kTdbRoyal, Flat(250, 4000), 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},
    {F::F7SF4_250800, kTripleDoubleOrder, Pays(kTdbRoyal, Flat(250, 4000), 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},
    // with the side-check fours (aces 200, three of a kind 3): 9/6, 9/5
    {F::F177SF1, kSideCheckTripleDoubleOrder,
     Pays(kTdbRoyal, kTdbAceKicker, 400, 200, 80, 50, 80, 50, 50, 9, 6, 4, 3, 1, 1)},
    {F::F177SF2, kSideCheckTripleDoubleOrder,
     Pays(kTdbRoyal, kTdbAceKicker, 400, 200, 80, 50, 80, 50, 50, 9, 5, 4, 3, 1, 1)},
    // 9/7, 9/6, 9/5, 8/5, 7/5
    {F::F187SF0, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 7, 4, 2, 1, 1)},
    {F::F187SF1, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    {F::F187SF2, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},
    {F::F187SF3, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},
    {F::F187SF4, kTripleDoubleOrder, Pays(kTdbRoyal, kTdbAceKicker, 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},
    // with the colour rows, the aces with a kicker at 800 a credit: 9/6, 9/5, 8/5 (colour straight flush 200),
    // 7/5 (175)
    {F::F207SF1, kColourTripleDoubleOrder,
     Pays(kTdbRoyal, ColourRows(0, 300), 800, 400, 160, 80, 50, 50, 9, 6, 4, 2, 1, 1)},
    {F::F207SF2, kColourTripleDoubleOrder,
     Pays(kTdbRoyal, ColourRows(0, 300), 800, 400, 160, 80, 50, 50, 9, 5, 4, 2, 1, 1)},
    {F::F207SF3, kColourTripleDoubleOrder,
     Pays(kTdbRoyal, ColourRows(0, 200), 800, 400, 160, 80, 50, 50, 8, 5, 4, 2, 1, 1)},
    {F::F207SF4, kColourTripleDoubleOrder,
     Pays(kTdbRoyal, ColourRows(0, 175), 800, 400, 160, 80, 50, 50, 7, 5, 4, 2, 1, 1)},

    // ---- Triple Bonus Plus (straight flush 100, aces 240, twos to fours 120, fives to kings 50): 9/5, 8/5, 7/5
    {F::F112SF0, kBonusOrder, Pays(kRoyal, 100, 240, 120, 50, 9, 5, 4, 3, 1, 1)},
    {F::F112SF1, kBonusOrder, Pays(kRoyal, 100, 240, 120, 50, 8, 5, 4, 3, 1, 1)},
    {F::F112SF2, kBonusOrder, Pays(kRoyal, 100, 240, 120, 50, 7, 5, 4, 3, 1, 1)},
    // with the side-check fours: 8/5, 7/5 with aces 200 and twos to fours 100, 6/5
    {F::F17112SF1, kSideCheckBonusOrder, Pays(kRoyal, 100, 240, 120, 50, 120, 50, 8, 5, 4, 3, 1, 1)},
    {F::F17112SF2, kSideCheckBonusOrder, Pays(kRoyal, 100, 200, 100, 50, 100, 50, 7, 5, 4, 3, 1, 1)},
    {F::F17112SF3, kSideCheckBonusOrder, Pays(kRoyal, 100, 240, 120, 50, 120, 50, 6, 5, 4, 3, 1, 1)},

    // ---- Joker Poker, kings or better (five of a kind 200, royal with the joker 100, straight flush 50):
    // four of a kind / full house / flush
    {F::F8SF0, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 20, 7, 5, 3, 2, 1, 1)},   // 20/7/5
    {F::F8SF1, kJokerKingsOrder, Pays(Flat(400, 4700), 200, 100, 50, 20, 7, 5, 3, 2, 1, 1)},   // 20/7/5, royal 4700
    {F::F8SF2, kJokerKingsOrder, Pays(Flat(400, 4700), 200, 100, 50, 18, 7, 5, 3, 2, 1, 1)},   // 18/7/5, royal 4700
    {F::F8SF3, kJokerKingsOrder, Pays(Flat(400, 4700), 200, 100, 50, 17, 7, 5, 3, 2, 1, 1)},   // 17/7/5, royal 4700
    {F::F8SF4, kJokerKingsOrder, Pays(Flat(400, 4700), 200, 100, 50, 15, 7, 5, 3, 2, 1, 1)},   // 15/7/5, royal 4700
    {F::F8SF5, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 18, 7, 5, 3, 2, 1, 1)},   // 18/7/5
    {F::F8SF6, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 17, 7, 5, 3, 2, 1, 1)},   // 17/7/5
    {F::F8SF9, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 16, 7, 5, 3, 2, 1, 1)},   // 16/7/5
    {F::F8SF10, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 15, 7, 5, 3, 2, 1, 1)},  // 15/7/5
    {F::F8SF11, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 20, 6, 5, 3, 2, 1, 1)},  // 20/6/5
    {F::F8SF13, kJokerKingsOrder, Pays(Flat(400, 4000), 200, 100, 50, 17, 6, 5, 3, 2, 1, 1)},  // 17/6/5
    // aces or better: four of a kind / full house / flush / straight
    {F::F8SF7, kJokerAcesOrder, Pays(Flat(400, 4000), 200, 100, 50, 20, 10, 6, 5, 2, 1, 1)},  // 20/10/6/5
    {F::F8SF8, kJokerAcesOrder, Pays(Flat(400, 4000), 200, 100, 50, 20, 8, 6, 5, 2, 1, 1)},   // 20/8/6/5
    {F::F8SF12, kJokerAcesOrder, Pays(Flat(400, 4000), 200, 100, 50, 18, 8, 6, 5, 2, 1, 1)},  // 18/8/6/5
    // two pair or better, five of a kind the top award
    {F::F108SF0, kJokerTwoPairOrder, Pays(100, Flat(400, 4000), 100, 100, 16, 8, 5, 4, 2, 1)},

    // ---- Deuces Wild: royal with deuces / five of a kind / straight flush / four of a kind / full house / flush
    {F::F9SF0, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 5, 3, 2, 2, 1)},    // 25/15/9/5/3/2, full pay
    {F::F9SF1, kDeucesOrder, Pays(kRoyal, 200, 25, 16, 10, 4, 4, 3, 2, 1)},   // 25/16/10/4/4/3
    {F::F9SF2, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 4, 3, 2, 1)},    // 25/15/9/4/4/3
    {F::F9SF3, kDeucesOrder, Pays(kRoyal, 200, 20, 12, 10, 4, 4, 3, 2, 1)},   // 20/12/10/4/4/3
    {F::F9SF4, kDeucesOrder, Pays(kRoyal, 200, 20, 12, 9, 4, 4, 3, 2, 1)},    // 20/12/9/4/4/3
    {F::F9SF5, kDeucesOrder, Pays(kRoyal, 200, 25, 16, 13, 4, 3, 2, 2, 1)},   // 25/16/13/4/3/2
    {F::F9SF6, kDeucesOrder, Pays(kRoyal, 200, 20, 10, 8, 4, 4, 3, 2, 1)},    // 20/10/8/4/4/3
    {F::F9SF7, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 10, 4, 3, 2, 2, 1)},   // 25/15/10/4/3/2
    {F::F9SF8, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 11, 4, 4, 3, 2, 1)},   // 25/15/11/4/4/3
    {F::F9SF9, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 4, 3, 2, 1)},    // 25/15/9/4/4/3
    {F::F9SF9A, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 4, 3, 2, 1)},   // the same rows as F9SF9
    {F::F9SF11, kDeucesOrder, Pays(kRoyal, 200, 20, 11, 9, 4, 4, 3, 2, 1)},   // 20/11/9/4/4/3
    {F::F9SF13, kDeucesOrder, Pays(kRoyal, 400, 25, 16, 13, 4, 3, 2, 2, 1)},  // four deuces 400, 25/16/13/4/3/2
    {F::F9SF14, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 3, 2, 2, 1)},   // 25/15/9/4/3/2
    {F::F9SF15, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 4, 3, 2, 1)},   // 25/15/9/4/4/3
    {F::F9SF300, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 5, 3, 2, 2, 1)},  // full pay
    {F::F9SF500, kDeucesOrder, Pays(kRoyal, 500, 25, 15, 8, 4, 3, 2, 2, 1)},  // four deuces 500, 25/15/8/4/3/2
    {F::F9SF16, kDeucesOrder, Pays(250, 200, 25, 15, 9, 5, 3, 2, 2, 1)},      // full pay, royal without the flat
    // 25/16/10/4/4/3, 25/15/9/4/4/3, full pay, 20/12/10/4/4/3, 20/10/8/4/4/3
    {F::F189SF1, kDeucesOrder, Pays(kRoyal, 200, 25, 16, 10, 4, 4, 3, 2, 1)},
    {F::F189SF2, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 4, 4, 3, 2, 1)},
    {F::F189SF3, kDeucesOrder, Pays(kRoyal, 200, 25, 15, 9, 5, 3, 2, 2, 1)},
    {F::F189SF4, kDeucesOrder, Pays(kRoyal, 200, 20, 12, 10, 4, 4, 3, 2, 1)},
    {F::F189SF7, kDeucesOrder, Pays(kRoyal, 200, 20, 10, 8, 4, 4, 3, 2, 1)},

    // ---- Deuces Wild Bonus (four deuces with an ace 400, four deuces 200, royal with deuces 25, five aces 80,
    // five threes to fives 40, five sixes to kings 20): straight flush / four of a kind / full house / flush
    {F::F10SF0, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 9, 4, 4, 3, 1, 1)},     // 9/4/4/3
    {F::F10SF1, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 13, 4, 3, 3, 1, 1)},    // 13/4/3/3
    {F::F10SF2, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 10, 4, 3, 3, 1, 1)},    // 10/4/3/3
    {F::F10SF3, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 12, 4, 3, 2, 1, 1)},    // 12/4/3/2
    {F::F10SF4, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 10, 4, 3, 2, 1, 1)},    // 10/4/3/2
    {F::F10SF5, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 9, 4, 3, 3, 1, 1)},     // 9/4/3/3
    {F::F10SF200, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 9, 4, 4, 3, 1, 1)},   // 9/4/4/3
    {F::F10SF300, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 8, 4, 3, 2, 1, 1)},   // 8/4/3/2
    {F::F1810SF0, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 9, 4, 4, 3, 1, 1)},   // 9/4/4/3
    {F::F1810SF1, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 13, 4, 3, 3, 1, 1)},  // 13/4/3/3
    {F::F1810SF2, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 10, 4, 3, 3, 1, 1)},  // 10/4/3/3
    {F::F1810SF3, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 12, 4, 3, 2, 1, 1)},  // 12/4/3/2
    {F::F1810SF4, kDeucesBonusOrder, Pays(kRoyal, 400, 200, 25, 80, 40, 20, 10, 4, 3, 2, 1, 1)},  // 10/4/3/2
};

// Every family lists exactly one pay per row of its order, appears once, and the table holds them all.
constexpr bool TableIsWhole() {
  std::array<bool, kGameFamilyCount> seen{};
  size_t rows = 0;
  for (const FamilyPays& entry : kFamilies) {
    const auto index = static_cast<size_t>(entry.family);
    if (index >= seen.size() || seen[index] || entry.pays.size != entry.order.size) return false;
    seen[index] = true;
    rows += entry.order.size;
  }
  return std::size(kFamilies) == 191 && rows == 2330;
}
static_assert(TableIsWhole(), "every family needs one pay per row of its category order");

// ---------------------------------------------------------------- the built table

using Table = std::array<PaytableRows, kGameFamilyCount>;

std::unique_ptr<Table> table;
const bool registered = Engine::Statics::Register([] { table.reset(); });

}  // namespace

void PaytableValues::CreatePaytables() {
  auto built = std::make_unique<Table>();
  for (const FamilyPays& entry : kFamilies) {
    auto rows = std::make_shared<std::vector<PaytableValue>>();
    rows->reserve(entry.order.size);
    for (size_t i = 0; i < entry.order.size; ++i)
      rows->emplace_back(entry.order.items[i], entry.pays.items[i].betFactor, entry.pays.items[i].maxBonus);
    (*built)[static_cast<size_t>(entry.family)] = std::move(rows);
  }
  table = std::move(built);
}

PaytableRows PaytableValues::GetPaytable(GameFamily family) {
  if (!table) CreatePaytables();
  if (!IsGameFamily(family)) return nullptr;
  return (*table)[static_cast<size_t>(family)];
}

}  // namespace Poker
