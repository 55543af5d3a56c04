/*
 * Works out exact holds and return figures for the wheel game by reducing a spin to two means.
 * MeanSpin takes them from the built-in weights, Holds adds one to the wheel result's pay and uses
 * the other as its earned multiplier, and ExactFigures turns the holds of the offered paytables
 * into percentages. A paytable's WheelWeightOverride is not read here.
 */
#include "poker/games/vornicwheel/VornicWheelReturns.h"

#include <utility>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelScenes.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::VornicWheel {

namespace {

using Common::Stoplight::EarnedMultiplierHolds;
using Common::Stoplight::HoldValues;
using Common::Stoplight::PaytableReturn;
using Dealer = VornicWheelDealingSystem;

// What a spin brings on the mean: the credits of its credit segments (paid times the multiplier in play) and what
// its multiplier segments give beyond 1 for the next game.
struct Spin {
  double credits = 0;
  double beyondOne = 0;
};

Spin MeanSpin(const Dealer::Weights& weights) {
  Spin spin;
  double total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // Weights and Awards share one index. With two equally weighted segments, 1000 credits and
    // 20x, the means are 500 credits and 19 / 2 = 9.5 beyond 1.
    const double weight = weights[i], award = Dealer::Awards[i];
    total += weight;
    if (Dealer::IsMultiplierAward(Dealer::Awards[i])) spin.beyondOne += weight * (award - 1);
    else spin.credits += weight * award;
  }
  // Dividing by the sum lets the weights have any total above zero.
  spin.credits /= total;
  spin.beyondOne /= total;
  return spin;
}

// The dealer's wheel result for the family (as GetActivatingResult reads the active paytable's type).
HandResultType WheelResult(GameFamily family) {
  // This has to be the result the dealer spins on, or the figures would describe another game.
  return PokerFamilies::IsDeucesGame(family) ? HandResultType::StraightFlush : HandResultType::FullHouse;
}

}  // namespace

std::optional<EarnedMultiplierHolds> VornicWheelReturns::Holds(GameType type, GameFamily family, int hands) {
  const auto count = Dealer::BuiltInTable().find(hands);
  if (count == Dealer::BuiltInTable().end()) return std::nullopt;
  const auto weights = count->second.find(family);
  if (weights == count->second.end()) return std::nullopt;
  const Spin spin = MeanSpin(weights->second);
  const HandResultType wheel = WheelResult(family);
  std::optional<HoldValues> pays = families_.ValuesOf(family, [&](HandResultType result) {
    return PaytableReturn::PlainPay(family, result) + (result == wheel ? spin.credits : 0);
  });
  std::optional<HoldValues> earned = families_.ValuesOf(family, [&](HandResultType result) {
    // The first 1 of a multiplier is the plain pay, already counted in pays, so a table multiplier
    // of 3 earns 2 and one of 1 earns 0.
    return result == wheel ? spin.beyondOne : Vornic::VornicEventListener::TableMultiplier(type, family, hands, result) - 1.0;
  });
  if (!pays || !earned) return std::nullopt;
  return EarnedMultiplierHolds(std::move(*pays), std::move(*earned), returns_);
}

// A family for which Holds finds nothing is left out of the figures.
Common::Stoplight::ExactFigures ExactFigures() {
  VornicWheelReturns returns;
  Common::Stoplight::ExactFigures figures;
  for (const GameFamily family : VornicWheelPaytables(GameType::Jacks, kVornicWheelHands))
    if (const std::optional<EarnedMultiplierHolds> holds = returns.Holds(GameType::Jacks, family, kVornicWheelHands))
      figures.push_back({family, VornicWheelReturns::Percent(*holds)});
  return figures;
}

}  // namespace Poker::VornicWheel
