/*
 * Works out what a category pays at a given stake. Both paytable classes pass their rows to
 * StagedPay, which tells staged stakes from ordinary ones and takes the staged amounts from the
 * scene's bonus. The evaluator's GetPCat settles one category itself and leaves the rest to the
 * base.
 */
#include "poker/games/corlissa/CorlissaPaytable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/games/corlissa/CorlissaBonus.h"

namespace Poker::Corlissa {

int CorlissaPaytable::CalcWinnings(const std::vector<PaytableValue>& values, int stake, float payMod,
                                   HandResultType result) const {
  return StagedPay(values, stake, payMod, result);
}

int CorlissaPaytable::StagedPay(const std::vector<PaytableValue>& values, int stake, float payMod,
                                HandResultType result) {
  // An empty hand never pays, whether or not the rows list it.
  if (result == HandResultType::Nothing) return 0;
  const auto row = std::ranges::find(values, result, &PaytableValue::eval);
  // A category the table does not list gives the stake back.
  if (row == values.end()) return stake;
  const int half = Paytable::MaximumBetPerHand() / 2;
  if (stake > half) {
    CorlissaBonusBehaviour* bonus = CorlissaBonusBehaviour::Instance();
    if (bonus == nullptr || stake > kBonusBets) return 0;
    return bonus->GetBonusHandResultEntryForHand(result)[static_cast<size_t>(stake - 1)];
  }
  // Reached only at stakes up to half. With a maximum of 10, betFactor 250, maxBonus 4000 and
  // payMod 1, a stake of 4 pays 1000 and a stake of 5 pays 4000; the modifier does not touch that
  // bonus.
  if (stake == half && row->maxBonus != -1) return row->maxBonus;
  // Widened before multiplying, so a large stake times betFactor cannot overflow int.
  const int64_t base = int64_t{stake} * row->betFactor;
  return CreditMath::FromReal(std::nearbyint(static_cast<float>(base) * payMod));
}

int CorlissaEvalManager::GetPCat(HandResultType category, bool& unbeatable) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const Paytable* paytable = activePaytable.Get();
  if (bets != nullptr && bets->bBonusBetActive && paytable != nullptr &&
      paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::DoubleDoubleBonus &&
      category == HandResultType::FourOfAKind_AceKicker) {
    unbeatable = true;
    return 2;
  }
  return EvalManagerBehaviour::GetPCat(category, unbeatable);
}

}  // namespace Poker::Corlissa
