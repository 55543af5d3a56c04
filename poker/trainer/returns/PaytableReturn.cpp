/*
 * Prices a family by giving every hand the first of its rows that it meets and valuing that row
 * through the pay rule or a caller's function. GameStake supplies the row order and stakes, the
 * category table classifies the hands, and HoldValues takes the result. Of then has OptimalReturn
 * average the best holds and turns the share of the stake into percent.
 */
#include "poker/trainer/returns/PaytableReturn.h"

#include <array>
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Common::Stoplight {

namespace {

// The wild lists a hand evaluates with: the deuces in deuces games, else the joker (wild wherever a pack has it).
constexpr std::array<int, 4> kDeuces = {0, 13, 26, 39};
constexpr std::array<int, 1> kJoker = {Poker::Card::JokerCode};

// What the pay rule pays for the category at the stake, from the first of the rows that has it.
int PayAt(const std::vector<Poker::PaytableValue>& rows, int stake, Poker::HandResultType category) {
  return Poker::Paytable::PayRule(rows, stake, PaytableReturn::kMaximumBet, 1.f, category, false);
}

}  // namespace

int PaytableReturn::MaximumBetPay(const Poker::PaytableValue& row) { return PayAt({row}, kMaximumBet, row.eval); }

// Doesn't look at `notPriced`, so a family that ValuesOf refuses still gets a pay here, from its
// rows in listed order.
double PaytableReturn::PlainPay(Poker::GameFamily family, Poker::HandResultType category) {
  const std::optional<GameStake> stake = GameStake::Of(family);
  return stake ? PayAt(stake->rows, stake->paidAt, category) : 0;
}

std::optional<HoldValues> PaytableReturn::ValuesOf(Poker::GameFamily family) {
  const std::optional<GameStake> stake = GameStake::Of(family);
  if (!stake || !stake->notPriced.empty()) return std::nullopt;
  return ValuesOf(family, [&](Poker::HandResultType category) { return PayAt(stake->rows, stake->paidAt, category); });
}

// Tests the stake again because callers can come here directly with their own pays.
std::optional<HoldValues> PaytableReturn::ValuesOf(Poker::GameFamily family, const CategoryPay& pay) {
  const std::optional<GameStake> stake = GameStake::Of(family);
  if (!stake || !stake->notPriced.empty()) return std::nullopt;
  const bool joker = Poker::PokerFamilies::GetGameType(family) == Poker::GameType::JokerPoker;
  const bool deuces = Poker::PokerFamilies::IsDeucesGame(family);

  std::vector<int> codes;
  // Category 0 is no row; row i is category i + 1.
  std::vector<double> values = {0};
  // Codes and values are filled side by side to keep row i at values[i + 1]. The pay is asked by
  // category, so two rows of the same category get equal values.
  for (const Poker::PaytableValue& row : stake->rows) {
    codes.push_back(Poker::PayCategories::Code(row.eval));
    values.push_back(pay(row.eval));
  }
  const Poker::HandCategoryTable table(codes, deuces ? std::span<const int>(kDeuces) : std::span<const int>(kJoker),
                                       joker);
  std::vector<std::uint8_t> categories(table.HandCount());
  // Adding 1 turns the -1 of a hand without a row into category 0, worth nothing; a hand that
  // meets row 2 gets category 3. The byte leaves room for 255 rows. The table's ranks must be the
  // colex ranks by which HoldValues reads the categories.
  for (uint32_t rank = 0; rank < table.HandCount(); ++rank)
    categories[rank] = static_cast<std::uint8_t>(table.FirstRowOfRank(rank) + 1);
  return HoldValues(table.CardCount(), std::move(categories), std::move(values));
}

std::optional<double> PaytableReturn::Of(Poker::GameFamily family, OptimalReturn& returns) {
  const std::optional<HoldValues> values = ValuesOf(family);
  if (!values) return std::nullopt;
  // The stake is there because ValuesOf has just succeeded for this family. The divisor is the
  // credits staked, not the pay stake: a colour game is paid at 5 but divided by 10, so a mean of
  // 9.8 credits is 98 percent.
  return returns.Of(*values, GameStake::Of(family)->staked) * 100;
}

std::optional<double> PaytableReturn::Of(Poker::GameFamily family) {
  // This object lives for one call, so the suit classes are built anew each time; pass a shared
  // one to the other overload when pricing several families.
  OptimalReturn returns;
  return Of(family, returns);
}

}  // namespace Common::Stoplight
