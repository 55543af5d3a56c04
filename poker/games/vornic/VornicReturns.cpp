#include "poker/games/vornic/VornicReturns.h"

#include <optional>
#include <utility>

#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::Vornic {

namespace {

using Common::Stoplight::EarnedMultiplierHolds;
using Common::Stoplight::HoldValues;

// A hand stakes its five coins and the five bonus coins; it is paid at five coins.
constexpr double kStaked = 10;

}  // namespace

std::optional<EarnedMultiplierHolds> VornicReturns::Holds(GameType type, GameFamily family, int hands) {
  std::optional<HoldValues> pays = families_.ValuesOf(family);
  std::optional<HoldValues> earned = families_.ValuesOf(family, [&](HandResultType result) {
    return VornicEventListener::TableMultiplier(type, family, hands, result) - 1.0;
  });
  if (!pays || !earned) return std::nullopt;
  return EarnedMultiplierHolds(std::move(*pays), std::move(*earned), returns_);
}

double VornicReturns::Percent(const EarnedMultiplierHolds& holds) {
  return holds.meanPay() * holds.meanMultiplier() / kStaked * 100;
}

}  // namespace Poker::Vornic
