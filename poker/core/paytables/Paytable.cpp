/*
 * Loads a paytable's row lists and turns a hand category and a stake into credits. Awake fills the
 * lists and finds the modifier; CalculateWinnings then picks a list, asks for the multiplier and
 * passes both through the virtual CalcWinnings to the static PayRule. The maximum bet comes from a
 * replaceable source shared by all paytables.
 */
#include "poker/core/paytables/Paytable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/CreditMath.h"

namespace Poker {

namespace {
constexpr int kDefaultMaximumBetPerHand = 5;
// The pay rule's base at the maximum bet stays five credits' worth whatever the maximum is.
constexpr int kMaxBetMultiple = 5;

std::function<int()> maximumBetSource;
const bool registered = Engine::Statics::Register([] { maximumBetSource = nullptr; });

// Gives RowsOf something to return by reference when a list is null.
const std::vector<PaytableValue> kNoRows;
}  // namespace

void Paytable::SetMaximumBetPerHandSource(std::function<int()> source) { maximumBetSource = std::move(source); }

// Asks the source on each call, so a changed maximum counts from the next pay on.
int Paytable::MaximumBetPerHand() { return maximumBetSource ? maximumBetSource() : kDefaultMaximumBetPerHand; }

void Paytable::Awake() {
  SetValues();
  paytableModifier = GetComponent<PaytableModifier>();
}

bool Paytable::TakeBuiltInRows(GameFamily rowsFamily, PaytableRows& list) {
  PaytableRows rows = PaytableValues::GetPaytable(rowsFamily);
  // Leaves before the assignment, so a family without built-in rows can't wipe the list set in the
  // scene.
  if (!rows) return false;
  list = std::move(rows);
  return true;
}

const std::vector<PaytableValue>& Paytable::RowsOf(const PaytableRows& list) { return list ? *list : kNoRows; }

bool Paytable::HasRowFor(const std::vector<PaytableValue>& rows, HandResultType category) {
  return std::ranges::find(rows, category, &PaytableValue::eval) != rows.end();
}

void Paytable::SetValues() {
  TakeBuiltInRows(family, paytableValues);
  if (useDealFamily) TakeBuiltInRows(dealFamily, dealPaytableValues);
  if (useBonusFamily) TakeBuiltInRows(bonusFamily, bonusPaytableValues);
}

// The reference points into the current row array; don't keep it past a SetValues, which may
// replace that array.
const std::vector<PaytableValue>& Paytable::GetValues(PaytableType ptType) const {
  switch (ptType) {
    case PaytableType::Bonus: return RowsOf(bonusPaytableValues);
    case PaytableType::Deal: return RowsOf(dealPaytableValues);
    default: return RowsOf(paytableValues);
  }
}

int Paytable::CountPayCats(PaytableType paytableType) const {
  switch (paytableType) {
    case PaytableType::Standard:
    case PaytableType::Deal:
    case PaytableType::Bonus: return static_cast<int>(GetValues(paytableType).size());
    default: return 0;
  }
}

bool Paytable::ContainsCategory(HandResultType result, PaytableType paytableType) const {
  const bool standardOrDeal = paytableType == PaytableType::Standard || paytableType == PaytableType::Deal;
  return HasRowFor(GetValues(standardOrDeal ? paytableType : PaytableType::Bonus), result);
}

// Unlike GetValues, this respects the use flags: a Bonus request without useBonusFamily is priced
// from the standard rows.
int Paytable::CalculateWinnings(HandResultType result, int stake, PaytableType paytableType, bool) {
  const float payMod = GetModifier(stake, result);
  const PaytableRows* list = &paytableValues;
  if (paytableType == PaytableType::Bonus) {
    if (useBonusFamily) list = &bonusPaytableValues;
  } else if (paytableType != PaytableType::Standard) {
    if (useDealFamily) list = &dealPaytableValues;
  }
  return CalcWinnings(RowsOf(*list), stake, payMod, result);
}

int Paytable::CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod, HandResultType eval) const {
  return PayRule(vals, stake, MaximumBetPerHand(), payMod, eval, applyMaxBetBonusFix);
}

// With a maximum of 5, betFactor 9 and no flat amount, stake 3 gives 27 and stake 7 gives 9 x 5 =
// 45. A modifier of 1.5 turns 27 into 40.5, which rounds to 40.
int Paytable::PayRule(const std::vector<PaytableValue>& vals, int stake, int maxBetPerHand, float payMod,
                      HandResultType eval, bool strictMaxBet) {
  const auto row = std::ranges::find(vals, eval, &PaytableValue::eval);
  if (row == vals.end()) return 0;

  const bool atMaximum = stake == maxBetPerHand && !row->maxBonusOnBonusBetOnly;
  // atMaximum matters only to the strict test. At stake 5 of 5, a row that reserves its flat
  // amount stays out of this branch when strict and enters it otherwise; at stake 6 both tests
  // enter.
  const bool maxBetBranch = (strictMaxBet ? stake > maxBetPerHand : stake >= maxBetPerHand) || atMaximum;
  // A negative betFactor marks a row that pays only its flat amount.
  const int64_t perCredit = std::max(row->betFactor, 0);
  int64_t base;
  if (maxBetBranch) {
    // Only -1 means no flat amount; a maxBonus of 0 would be paid as 0. Returning here skips the
    // modifier.
    if (row->maxBonus != -1) return row->maxBonus;
    base = perCredit * kMaxBetMultiple;
  } else {
    // Widened to 64 bits first, so a large stake times the factor can't overflow int.
    base = int64_t{stake} * perCredit;
  }
  // Under the default rounding mode nearbyint rounds halves to even, as the pays have always been rounded. A pay
  // past the int range (a huge stake or modifier) stops at its edge.
  return CreditMath::FromReal(std::nearbyint(static_cast<float>(base) * payMod));
}

float Paytable::GetModifier(int bet, HandResultType eval) const {
  const PaytableModifier* modifier = paytableModifier.Get();
  return modifier ? modifier->GetModifier(eval, bet) : 1.f;
}

std::array<int, 5> Paytable::GetValsForResult(HandResultType result) {
  // Priced once at stake 1 and then scaled: a pay of 9 gives {9, 18, 27, 36, 45}. With a maximum
  // of 5, a flat maxBonus therefore doesn't appear in the fifth figure.
  const int p = CalculateWinnings(result, 1, PaytableType::Standard, true);
  return {p, 2 * p, 3 * p, 4 * p, 5 * p};
}

GameType Paytable::GetGameType(PaytableType paytableType) const {
  switch (paytableType) {
    case PaytableType::Standard: return PokerFamilies::GetGameType(family);
    case PaytableType::Deal: return PokerFamilies::GetGameType(dealFamily);
    default: return PokerFamilies::GetGameType(bonusFamily);
  }
}

}  // namespace Poker
