// Super Glendor Jackpots' stated figures, exactly: good play at the full bet of 6 a hand on what that bet pays, the
// wheel-winning fours with the mean of the paytable's wheel beside their pay.
#include <numeric>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"

namespace Poker::SuperGlendorJackpots {

Common::Stoplight::ExactFigures ExactFigures() {
  using SuperGlendor::kBonusCoin;
  using SuperGlendor::kMaximumBet;
  return SuperGlendor::FullBetFigures(
      SuperGlendorJackpotsChooser(), [](GameType type) { return SuperGlendorJackpotsTableDesign(type); },
      [](GameFamily family, HandResultType category) {
        const GameType type = PokerFamilies::GetGameType(family);
        const auto weights = SuperGlendorJackpotBonusManager::WeightsFor(type, family);
        const auto& values = SuperGlendorJackpotWheel::kDefaultWinVals;
        const double mean = std::inner_product(weights.begin(), weights.end(), values.begin(), 0.0) /
                            std::accumulate(weights.begin(), weights.end(), 0.0);
        const PaytableRows rows = PaytableValues::GetPaytable(family);
        const double paid = rows ? Paytable::PayRule(*rows, kMaximumBet + kBonusCoin, kMaximumBet, 1.f, category, false) : 0;
        return SuperGlendorJackpotBonusManager::IsFourOfAKind(category, type) ? paid + mean : paid;
      });
}

}  // namespace Poker::SuperGlendorJackpots
