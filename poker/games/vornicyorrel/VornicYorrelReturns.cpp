#include "poker/games/vornicyorrel/VornicYorrelReturns.h"

#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::VornicYorrel {

namespace {

using Common::Stoplight::EarnedMultiplierHolds;
using Common::Stoplight::PaytableReturn;

// A line stakes its five and the five of the bonus bet.
constexpr double kStaked = kMaximumBetPerLine + kBonusBetPerLine;

// What a line's result earns, less one, as the manager looks it up: the first row with the result, else 1.
double EarnedBeyondOne(HandResultType result) {
  for (const VornicYorrelPayMultiplier& row : VornicYorrelMultipliers())
    if (row.result == result) return row.multiplier - 1;
  return 0;
}

}  // namespace

std::optional<EarnedMultiplierHolds> VornicYorrelHolds(GameFamily family, Common::Stoplight::OptimalReturn& returns) {
  std::optional<Common::Stoplight::HoldValues> pays = PaytableReturn::ValuesOf(family);
  std::optional<Common::Stoplight::HoldValues> earned = PaytableReturn::ValuesOf(family, EarnedBeyondOne);
  if (!pays || !earned) return std::nullopt;
  return EarnedMultiplierHolds(std::move(*pays), std::move(*earned), returns);
}

double VornicYorrelPercent(const EarnedMultiplierHolds& holds) {
  return holds.meanPay() * holds.meanMultiplier() / kStaked * 100;
}

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::ExactFigures rows;
  Common::Stoplight::OptimalReturn returns;
  for (const GameFamily family : VornicYorrelDesign().table.paytables) {
    if (const std::optional<EarnedMultiplierHolds> holds = VornicYorrelHolds(family, returns))
      rows.push_back({family, VornicYorrelPercent(*holds)});
  }
  return rows;
}

}  // namespace Poker::VornicYorrel
