/*
 * Keeps the evaluation table in an order where the first matching row is the right answer, and
 * turns each hand into one result. CreateEvaluationTables moves the straight-flush row before the
 * table is built, and Evaluate then relies on that order. Evaluate adjusts the match for jokers,
 * answers through the hand's callback and last broadcasts whether the hand can be beaten. Card
 * codes run from 0 to 51 with 52 as the joker, and code % 13 gives the rank, 0 being a Two.
 */
#include "poker/games/tirwell/TirwellEvalManager.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;

bool IsFourOfAKindRow(R category) {
  switch (category) {
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_Aces:
    case R::FourOfAKind_234:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind:
    case R::FourOfAKind_JQK:
    case R::FourOfAKind_2ThruT: return true;
    default: return false;
  }
}
}  // namespace

int TirwellEvalManager::GetMagicCards(std::span<const int> codes) {
  return static_cast<int>(std::count(codes.begin(), codes.end(), 52));
}

// The upper bound matters: 52 % 13 is also 0, so without code < 52 a joker would count as a Two.
// The wild-card list is not consulted.
bool TirwellEvalManager::RoyalFlushWildContainsNoDeuces(std::span<const int> codes, std::span<const int>) {
  return std::none_of(codes.begin(), codes.end(), [](int code) { return code >= 0 && code < 52 && code % 13 == 0; });
}

std::optional<size_t> TirwellEvalManager::StraightFlushIndex(GameType type, const std::vector<PaytableValue>& rows,
                                                             int straightFlushPay) {
  switch (type) {
    case GameType::BonusDeluxe:
    case GameType::Bonus: return 2;
    case GameType::DoubleDoubleBonus:
    case GameType::TripleDoubleBonus: return 6;
    case GameType::DoubleBonus: {
      // Directly below the last four-of-a-kind row (above the full house) that pays at least as much per coin.
      size_t index = 0;
      // With a straight flush paying 50 and fours at indexes 1 to 3 paying 160, 80 and 50, the
      // equal pay at 3 still counts and the result is 4. An index of 0 can only mean that no row
      // qualified, since a hit gives at least 1; the stored order then stays.
      for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].eval == R::FullHouse) break;
        if (IsFourOfAKindRow(rows[i].eval) && rows[i].betFactor >= straightFlushPay) index = i + 1;
      }
      return index == 0 ? std::optional<size_t>{} : index;
    }
    default: return std::nullopt;
  }
}

void TirwellEvalManager::OrderForGameType(std::vector<PaytableValue>& rows, GameType type) {
  const auto found = std::find_if(rows.begin(), rows.end(), [](const PaytableValue& row) { return row.eval == R::StraightFlush; });
  if (found == rows.end()) return;
  const PaytableValue straightFlush = *found;
  // The index is counted with the row taken out. In Bonus, royal, straight flush, Aces, 234
  // becomes royal, Aces, 234, and inserting at 2 gives royal, Aces, straight flush, 234.
  std::vector<PaytableValue> without = rows;
  without.erase(without.begin() + (found - rows.begin()));
  const std::optional<size_t> index = StraightFlushIndex(type, without, straightFlush.betFactor);
  if (!index) return;
  // The clamp puts the row at the end of a table shorter than the index, where inserting past the
  // end would be undefined.
  without.insert(without.begin() + static_cast<std::ptrdiff_t>(std::min(*index, without.size())), straightFlush);
  rows = std::move(without);
}

void TirwellEvalManager::CreateEvaluationTables() {
  // The base runs first because its table is replaced below; with no active paytable the base's
  // result stands.
  EvalManagerBehaviour::CreateEvaluationTables();
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  std::vector<PaytableValue> rows = paytable->GetValues(Paytable::PaytableType::Standard);
  OrderForGameType(rows, PokerFamilies::GetGameType(paytable->family));
  EvaluationTable = GetEvaluationTableForPaytableVals(rows);
}

void TirwellEvalManager::Evaluate(const EvaluationHand& H) {
  const bool masked = GameStateManagerBehaviour::GetState() == GameStateType::Dealing && TirwellManager::NumberOfMagicCards() > 0;
  bool unbeatable = false;
  const EvaluationTableEntry* entry = FirstMatch(EvaluationTable, H, unbeatable);
  if (entry == nullptr) {
    if (H.Callback) H.Callback(R::Nothing);
    MessengerMessage<M::BeatableHandDealt>::Broadcast(true);
    return;
  }
  R result = entry->Result;
  const int jokers = GetMagicCards(H.Cards);
  if (jokers >= 1) {
    // Example: three jokers with a Three and a Ten match as four Tens, and the Three turns the
    // result into FourOfAKind_234.
    if (result == R::FourOfAKind_5ThruK && jokers == 3 &&
        std::any_of(H.Cards.begin(), H.Cards.end(), [](int code) { return code != 52 && IsCard234(code); })) {
      result = R::FourOfAKind_234;
    } else if (result == R::RoyalFlush_Wild && RoyalFlushWildContainsNoDeuces(H.Cards, H.Wildcards)) {
      result = R::RoyalFlush_NoWild;
      unbeatable = true;
    }
  }
  if (unbeatable) {
    // Announced before the callback, so hand 0 already holds the royal's cards in place of its
    // jokers when the result reaches it.
    if (masked) PublicMessengerMessage<P::TirwellHandleRoyalOnDeal>::Broadcast(result);
    if (H.Callback) H.Callback(result);
    MessengerMessage<M::UnbeatableHandDealt>::Broadcast(true);
    return;
  }
  if (H.Callback) H.Callback(masked ? R::Nothing : result);
  MessengerMessage<M::BeatableHandDealt>::Broadcast(true);
}

}  // namespace Poker::Tirwell
