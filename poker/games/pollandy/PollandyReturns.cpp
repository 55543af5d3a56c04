#include "poker/games/pollandy/PollandyReturns.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>

#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::Pollandy {

namespace {

using Common::Stoplight::HoldValues;
using Common::Stoplight::OptimalReturn;
using Common::Stoplight::PaytableReturn;
using Common::Stoplight::SixCardHoldValues;

constexpr int kPack = 52;
constexpr int kHoldAll = 31;
// A hand stakes its five and the five of the bonus bet.
constexpr double kStaked = 10;

// The wild list the hand evaluates with: the deuces in a deuces game, else none (BonusStakeHand::Wilds).
std::span<const int> WildsOf(GameFamily family) {
  static constexpr std::array<int, 4> kDeuces = {0, 13, 26, 39};
  if (PokerFamilies::IsDeucesGame(family)) return kDeuces;
  return CompositeCodes::NullWildcards;
}

// The game's maximum bet, which the pay rule reads from its betting system.
int MaximumBet() {
  static const int maximum = PollandyTableDesign().maximumBetPerHand;
  return maximum;
}

// What a reading of the row pays the hand with the bonus bet on (CollectWinnings at the bonus stake); none pays 0.
int PayOf(const std::vector<PaytableValue>& rows, int row) {
  if (row < 0) return 0;
  return Paytable::PayRule(rows, GameStateManagerBehaviour::kBonusBetStake, MaximumBet(), 1.f,
                           rows[static_cast<size_t>(row)].eval, false);
}

// Six natural cards (codes ascending) that may meet a six-card category: all of one suit, six ranks each once, or
// every rank at least twice.
bool MayMakeSix(const int* six) {
  std::array<int, 13> ranks{};
  bool oneSuit = true;
  for (int i = 0; i < 6; ++i) {
    ++ranks[static_cast<size_t>(six[i] % 13)];
    oneSuit = oneSuit && six[i] / 13 == six[0] / 13;
  }
  if (oneSuit) return true;
  bool apart = true, noneAlone = true;
  for (const int count : ranks) {
    apart = apart && count <= 1;
    noneAlone = noneAlone && count != 1;
  }
  return apart || noneAlone;
}

std::vector<int> Codes(const std::vector<PaytableValue>& rows) {
  std::vector<int> codes;
  for (const PaytableValue& row : rows) codes.push_back(PayCategories::Code(row.eval));
  return codes;
}

}  // namespace

PollandySixCards::PollandySixCards(GameFamily family, const std::vector<PaytableValue>& bonusRows)
    : family_(family), rows_(bonusRows) {
  const std::vector<int> codes = Codes(rows_);
  const std::span<const int> wilds = WildsOf(family);
  // The five-card readings by the evaluator's own table of the list (what it answers any five codes).
  const HandCategoryTable fives(codes, wilds, false);
  std::vector<int> sixRows;
  for (size_t row = 0; row < rows_.size(); ++row)
    if (PollandyBonus::IsSixCardPayCategory(rows_[row].eval)) sixRows.push_back(static_cast<int>(row));
  // Category = (best five-card row + 1) x slots + slot of the six-card row (0 for none).
  const int slots = static_cast<int>(sixRows.size()) + 1;
  if ((static_cast<int>(rows_.size()) + 1) * slots > 256)
    throw std::logic_error("PollandySixCards: more reading pairs than a byte can name");
  for (int five = -1; five < static_cast<int>(rows_.size()); ++five) {
    readings_.emplace_back(five, -1);
    for (int six : sixRows) readings_.emplace_back(five, six);
  }
  std::vector<int> pays;
  for (size_t row = 0; row < rows_.size(); ++row) pays.push_back(PayOf(rows_, static_cast<int>(row)));

  categories_ = SixCardHoldValues::Categorise(kPack, [&]() -> SixCardHoldValues::Classify {
    // Each worker its own evaluator: a call keeps the views of the hand it last read.
    return [&, eval = PCatPollandy()](const int* six) mutable {
      // The pure hand and the five hands the sixth card composes are the six ways to leave one card out.
      int best = -1;
      for (int skip = 0; skip < 6; ++skip) {
        int five[5];
        for (int i = 0, n = 0; i < 6; ++i)
          if (i != skip) five[n++] = six[i];
        const int row = fives.FirstRow(five);
        if (row >= 0 && (best < 0 || pays[static_cast<size_t>(row)] > pays[static_cast<size_t>(best)])) best = row;
      }
      // The six-card hand: the first row of the list it meets, as the evaluator walks it. Without wild cards every
      // six-card category wants six of a suit, six ranks apart (a straight) or no rank alone (pairs, trips, fours
      // with a pair): a hand with none of those meets none, and most hands are spared the walk.
      int slot = 0;
      if (wilds.front() < 0 && !MayMakeSix(six)) return static_cast<std::uint8_t>((best + 1) * slots);
      const std::span<const int> cards(six, 6);
      for (size_t row = 0; row < codes.size(); ++row) {
        if (!CompositeCodes::Evaluate(eval, cards, wilds, codes[row])) continue;
        const auto at = std::ranges::find(sixRows, static_cast<int>(row));
        if (at != sixRows.end()) slot = static_cast<int>(at - sixRows.begin()) + 1;
        break;
      }
      return static_cast<std::uint8_t>((best + 1) * slots + slot);
    };
  });
}

SixCardHoldValues PollandySixCards::Values(const std::vector<PaytableValue>& rows) const {
  if (rows.size() != rows_.size() ||
      !std::ranges::equal(rows, rows_, [](const PaytableValue& a, const PaytableValue& b) { return a.eval == b.eval; }))
    throw std::logic_error("PollandySixCards: other pays for the same categories are needed");
  // The hand is paid the best of its readings (ties go to the pure hand, then the composed one: the pay is the
  // same).
  std::vector<double> values;
  for (const auto& [five, six] : readings_) values.push_back(std::max(PayOf(rows, five), PayOf(rows, six)));
  return SixCardHoldValues(kPack, categories_, std::move(values));
}

PollandyFigures FiguresOf(const PollandySixCards& sixCards, const SixCardHoldValues& values, OptimalReturn& returns) {
  const std::optional<HoldValues> plain = PaytableReturn::ValuesOf(sixCards.family());
  if (!plain) throw std::logic_error("PollandyReturns: the family's five-card table can't be priced");
  const HandCategoryTable dealt(Codes(sixCards.rows()), WildsOf(sixCards.family()), false);
  // Every permutation of the suits keeps both values: neither the five-card nor the six-card rows know a suit.
  const auto& classes = returns.ClassesFor(kPack, Common::Stoplight::SuitSymmetry::LargestGroupKeeping(*plain));
  long double good = 0, light = 0;
  for (const auto& hand : classes.classes()) {
    const auto holds = values.Holds(hand.hand);
    double best, advised;
    const int row = dealt.FirstRow(hand.hand.data());
    if (row >= 0 && PayCategories::IsUnbeatable(sixCards.rows()[static_cast<size_t>(row)].eval)) {
      // A dealt royal flush: the game holds it and draws the sixth card to it.
      best = advised = holds[kHoldAll];
    } else {
      best = std::ranges::max(holds);
      const auto plainHolds = plain->Holds(hand.hand);
      advised = holds[static_cast<size_t>(std::ranges::max_element(plainHolds) - plainHolds.begin())];
    }
    good += static_cast<long double>(hand.weight) * best;
    light += static_cast<long double>(hand.weight) * advised;
  }
  const long double deals = static_cast<long double>(Common::Stoplight::Colex::Binomial(kPack, 5)) * kStaked / 100;
  return {sixCards.family(), static_cast<double>(good / deals), static_cast<double>(light / deals)};
}

std::vector<PollandyFigures> PollandyReturnFigures() {
  std::vector<PollandyFigures> figures;
  OptimalReturn returns;
  for (const GameFamily family : PollandyTableDesign().paytables) {
    const PollandySixCards sixCards(family, BonusRows(family));
    figures.push_back(FiguresOf(sixCards, sixCards.Values(sixCards.rows()), returns));
  }
  return figures;
}

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::ExactFigures rows;
  for (const PollandyFigures& figures : PollandyReturnFigures()) rows.push_back({figures.family, figures.goodPlay});
  return rows;
}

}  // namespace Poker::Pollandy
