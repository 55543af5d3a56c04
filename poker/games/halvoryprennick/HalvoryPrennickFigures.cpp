// Halvory Prennick's stated figures, exactly. The feature is drawn before the deal and never depends on the cards:
// a multiplier of 2 or more pays every hand of the round that many times, the bonus hands drawn with it included,
// and each bonus hand plays hand 0's cards and hold as the base hands do. So the best hold is the plain game's, and
// a paytable returns its plain figure times the mean of the multiplier times the hands paid, over the base hands,
// on the 5 of the 10 coins a hand stakes.
#include <optional>

#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameVariants.h"

namespace Poker::HalvoryPrennick {

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::ExactFigures figures;
  for (const auto& tab : HalvoryPrennickChooser().tabs) {
    for (const auto& variant : tab.variants) {
      const int hands = variant.handCount;
      double weights = 0, bonusWeights = 0, bonusHands = 0, paid = 0;
      for (const HalvoryStacksWeightedValue& entry : HalvoryStacksMultiplierWeights::GetMultiplierTable(hands))
        weights += entry.Weight;
      for (const auto& entry : HalvoryStacksBonusHandWeights::GetBonusHandTable(hands)) bonusWeights += entry.Weight;
      for (const auto& entry : HalvoryStacksBonusHandWeights::GetBonusHandTable(hands))
        bonusHands += entry.Weight / bonusWeights * entry.Hands;
      if (weights <= 0) continue;
      for (const HalvoryStacksWeightedValue& entry : HalvoryStacksMultiplierWeights::GetMultiplierTable(hands)) {
        const double chance = entry.Weight / weights;
        paid += entry.Multiplier > 1 ? chance * entry.Multiplier * (hands + bonusHands) : chance * hands;
      }
      for (const GameFamily family : Common::Core::UI::GameVariants::Paytables(variant)) {
        const std::optional<double> plain = Common::Stoplight::PaytableReturns::Percentage(family);
        if (!plain) continue;
        figures.push_back(
            {family, *plain * paid / hands * kMaximumBetPerHand / (kMaximumBetPerHand + kBonusBetPerHand), hands});
      }
    }
  }
  return figures;
}

}  // namespace Poker::HalvoryPrennick
