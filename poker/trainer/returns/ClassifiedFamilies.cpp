/*
 * Answers with a family's hold values from a cache of classified hands. The family's rows and its
 * joker and deuces flags make a key; a miss runs PaytableReturn::ValuesOf and keeps the result,
 * and hit or miss alike the answer is that entry revalued with the caller's pays. The one-argument
 * form goes through the other with PlainPay, so both share the cache. A call may add to
 * classified_ without a lock and nothing is ever dropped from it, so one object serves one thread
 * at a time.
 */
#include "poker/trainer/returns/ClassifiedFamilies.h"

#include <utility>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/trainer/returns/GameStake.h"

namespace Common::Stoplight {

std::optional<HoldValues> ClassifiedFamilies::ValuesOf(Poker::GameFamily family) {
  const std::optional<GameStake> stake = GameStake::Of(family);
  if (!stake) return std::nullopt;
  return ValuesOf(family, [&](Poker::HandResultType category) { return PaytableReturn::PlainPay(family, category); });
}

std::optional<HoldValues> ClassifiedFamilies::ValuesOf(Poker::GameFamily family, const PaytableReturn::CategoryPay& pay) {
  const std::optional<GameStake> stake = GameStake::Of(family);
  // Refused before the cache is touched: a family with no stake, or with anything listed in
  // notPriced, gets no value even if another family has already classified the same rows.
  if (!stake || !stake->notPriced.empty()) return std::nullopt;
  Key key{{}, Poker::PokerFamilies::GetGameType(family) == Poker::GameType::JokerPoker,
          Poker::PokerFamilies::IsDeucesGame(family)};
  std::vector<double> values = {0};  // category 0: no row; row i is category i + 1, as ValuesOf numbers them
  for (const Poker::PaytableValue& row : stake->rows) {
    // Key and pays are filled in one pass so that they stay in step: rows A, B give the key {A, B}
    // and the values {0, pay(A), pay(B)}. The order of the rows is part of the key, so the same
    // categories listed as B, A are classified apart; sharing an entry between them would put each
    // pay on the other's category.
    std::get<0>(key).push_back(row.eval);
    values.push_back(pay(row.eval));
  }
  auto found = classified_.find(key);
  if (found == classified_.end()) {
    // This inner `values` hides the list of pays above, which must stay whole for the revaluation
    // at the end.
    std::optional<HoldValues> values = PaytableReturn::ValuesOf(family, pay);
    // A failure leaves no entry behind, so the next call with the same key tries again.
    if (!values) return std::nullopt;
    // The key is moved from only here, after the lookup has finished with it.
    found = classified_.emplace(std::move(key), std::move(*values)).first;
  }
  // The entry still carries the pays of whichever call classified it first. Revaluing it on a hit
  // keeps those from reaching a family that has the same rows and other pays.
  return found->second.Revalued(std::move(values));
}

}  // namespace Common::Stoplight
