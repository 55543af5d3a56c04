// The bonus-coin games' panel figures: each paytable of Super Glendor and of its jackpot game states the exact return
// of good play at the full bet of 6 a hand, on what that bet pays (Super Glendor's bonus fours at their flat
// full-bet amounts; the jackpot game's wheel-winning fours with the mean of the paytable's wheel), and that return
// lies in the band a fair machine keeps. The paytables come from the games' own tables, every chooser tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Core::Game;
using Poker::GameFamily;
using Poker::GameType;
using Poker::HandResultType;
using Poker::Paytable;
using Poker::SuperGlendorJackpots::SuperGlendorJackpotBonusManager;
using Poker::SuperGlendorJackpots::SuperGlendorJackpotWheel;

constexpr int kFullBet = 6;
constexpr int kMaximumBet = 5;

struct Offered {
  Game game;
  GameFamily family;
};
std::ostream& operator<<(std::ostream& out, const Offered& o) {
  return out << (o.game == Game::SuperGlendor ? "SuperGlendor_" : "SuperGlendorJackpots_") << Poker::ToString(o.family);
}

std::vector<Offered> OfferedPaytables() {
  std::vector<Offered> offered;
  const auto add = [&offered](Game game, const Common::Core::UI::GameMenuDesign& chooser, auto design) {
    for (const auto& tab : chooser.tabs)
      for (const auto& variant : tab.variants)
        for (GameFamily family : design(variant.family).paytables) {
          const bool known = std::ranges::any_of(offered, [&](const Offered& o) { return o.game == game && o.family == family; });
          if (!known) offered.push_back({game, family});
        }
  };
  add(Game::SuperGlendor, Poker::SuperGlendor::SuperGlendorChooser(),
      [](GameType type) { return Poker::SuperGlendor::SuperGlendorTableDesign(type); });
  add(Game::SuperGlendorJackpots, Poker::SuperGlendorJackpots::SuperGlendorJackpotsChooser(),
      [](GameType type) { return Poker::SuperGlendorJackpots::SuperGlendorJackpotsTableDesign(type); });
  return offered;
}

// What one hand at the full bet pays for a category, in credits.
double FullBetPay(const Offered& o, HandResultType category) {
  if (o.game == Game::SuperGlendor)
    return Paytable::PayRule(Poker::SuperGlendor::BonusCoinRows(o.family), kFullBet, kMaximumBet, 1.f, category, true);
  const GameType type = Poker::PokerFamilies::GetGameType(o.family);
  const auto weights = SuperGlendorJackpotBonusManager::WeightsFor(type, o.family);
  const auto& values = SuperGlendorJackpotWheel::kDefaultWinVals;
  const double mean = std::inner_product(weights.begin(), weights.end(), values.begin(), 0.0) /
                      std::accumulate(weights.begin(), weights.end(), 0.0);
  const double paid = Paytable::PayRule(*Poker::PaytableValues::GetPaytable(o.family), kFullBet, kMaximumBet, 1.f, category, false);
  return SuperGlendorJackpotBonusManager::IsFourOfAKind(category, type) ? paid + mean : paid;
}

class BonusCoinReturnsTest : public ::testing::TestWithParam<Offered> {};

TEST_P(BonusCoinReturnsTest, ThePanelStatesTheFullBetsExactReturnAndItIsFair) {
  const Offered o = GetParam();
  const auto values = Common::Stoplight::PaytableReturn::ValuesOf(o.family, [&](HandResultType c) { return FullBetPay(o, c); });
  ASSERT_TRUE(values);
  Common::Stoplight::OptimalReturn optimal;
  const double exact = optimal.Of(*values, kFullBet) * 100;
  const auto stated = Common::Stoplight::PaytableReturns::Percentage(o.game, o.family);
  ASSERT_TRUE(stated) << "the panel states the family's plain return, not the full bet's";
  EXPECT_NEAR(*stated, exact, 0.005);
  EXPECT_GE(exact, 90);
  EXPECT_LE(exact, 100.5);
}

INSTANTIATE_TEST_SUITE_P(Paytables, BonusCoinReturnsTest, ::testing::ValuesIn(OfferedPaytables()),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << info.param;
                           return name.str();
                         });

}  // namespace
