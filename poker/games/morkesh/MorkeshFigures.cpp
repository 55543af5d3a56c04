// Morkesh's stated figures, exactly. A deal that gives hand 0 a natural three of a kind at the full bet plays the
// bonus round: hand 0 keeps the trips and draws from its own pack, and every bonus hand (the round's total less one:
// the table hands that mirror them are not paid) keeps the trips and draws two cards from a fresh pack of its own.
// Every other deal is the plain game, each hand holding the deal's best hold. So a round pays, over all deals, the
// plain game's best holds on every hand, less theirs on the trigger deals, plus hand 0's trips and the bonus hands'
// trips drawn from a fresh pack; the extra hands come from the hand-count table, whatever the cards. The full bet
// stakes 6 coins a hand.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Morkesh {

namespace {

// Summed in credits over the trigger deals.
struct TriggerDeals {
  double best = 0;   // the best hold, as every table hand holds a plain deal
  double trips = 0;  // the trips held on hand 0, drawing from what the deal left
  double fresh = 0;  // the trips held on a bonus hand, drawing from the 49 cards its own pack has left
};

// Natural trips with two unpaired side cards: 13 ranks, 4 ways to leave a suit out, 66 pairs of side ranks, 16
// suits for them.
TriggerDeals OverTriggerDeals(const Common::Stoplight::HoldValues& values) {
  TriggerDeals sums;
  constexpr int kTripsHeld = 16 | 8 | 4;  // cards 0, 1 and 2 of the dealt order
  for (int rank = 0; rank < 13; ++rank) {
    for (int missing = 0; missing < 4; ++missing) {
      std::array<int, 3> trips{};
      for (int suit = 0, i = 0; suit < 4; ++suit)
        if (suit != missing) trips[static_cast<size_t>(i++)] = suit * 13 + rank;
      const double fresh = values.FreshHolding(trips);
      for (int low = 0; low < 52; ++low) {
        for (int high = low + 1; high < 52; ++high) {
          if (low % 13 == rank || high % 13 == rank || low % 13 == high % 13) continue;
          const auto holds = values.Holds({trips[0], trips[1], trips[2], low, high});
          sums.best += *std::max_element(holds.begin(), holds.end());
          sums.trips += holds[kTripsHeld];
          sums.fresh += fresh;
        }
      }
    }
  }
  return sums;
}

}  // namespace

Common::Stoplight::ExactFigures ExactFigures() {
  using Common::Stoplight::PaytableReturns;
  constexpr double kDeals = 2598960;
  using D = Morkesh_DealingSystem;
  Common::Stoplight::ExactFigures figures;
  std::vector<std::pair<GameFamily, TriggerDeals>> families;
  for (const auto& tab : MorkeshChooser().tabs) {
    for (const auto& variant : tab.variants) {
      const int hands = variant.handCount;
      for (const GameFamily family : Common::Core::UI::GameVariants::Paytables(variant)) {
        const std::optional<double> figure = PaytableReturns::Percentage(family);
        const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
        const int range = D::DrawRange(family, hands);
        if (!figure || !stake || range <= 0) continue;
        // The plain figure states the best holds of every deal at the family's own stake.
        const double plain = *figure / 100 * stake->staked * kDeals;
        auto found = std::find_if(families.begin(), families.end(), [&](const auto& f) { return f.first == family; });
        if (found == families.end()) {
          const std::optional<Common::Stoplight::HoldValues> values = Common::Stoplight::PaytableReturn::ValuesOf(family);
          if (!values) continue;
          found = families.emplace(families.end(), family, OverTriggerDeals(*values));
        }
        const TriggerDeals& deals = found->second;
        double extra = 0;
        for (int r = 0; r < range; ++r) extra += D::ExtraHandsFor(family, hands, r);
        extra /= range;
        const double paid = hands * (plain - deals.best) + deals.trips + (hands + extra - 1) * deals.fresh;
        figures.push_back({family, paid / kDeals / (hands * (kCoinsPerHand + kBonusCoinsPerHand)) * 100, hands});
      }
    }
  }
  return figures;
}

}  // namespace Poker::Morkesh
