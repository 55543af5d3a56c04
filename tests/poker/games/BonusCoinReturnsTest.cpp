// The bonus-coin games' stated figures: each paytable of Super Glendor and of its jackpot game states the exact return
// of good play at the full bet of 6 a hand (their functions compute them, the table test holds the table to them), and
// that return lies in the band these games' values were chosen for. The paytables come from the games' own tables,
// every chooser tab.
#include <gtest/gtest.h>

#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Core::Game;
using Common::Stoplight::PaytableReturns;

TEST(BonusCoinReturnsTest, EveryPaytableStatesAFairFullBetReturn) {
  struct Offered {
    Game game;
    Common::Core::UI::GameMenuDesign chooser;
    std::function<Poker::Table::TableDesign(Poker::GameType)> design;
  };
  const Offered games[] = {
      {Game::SuperGlendor, Poker::SuperGlendor::SuperGlendorChooser(),
       [](Poker::GameType type) { return Poker::SuperGlendor::SuperGlendorTableDesign(type); }},
      {Game::SuperGlendorJackpots, Poker::SuperGlendorJackpots::SuperGlendorJackpotsChooser(),
       [](Poker::GameType type) { return Poker::SuperGlendorJackpots::SuperGlendorJackpotsTableDesign(type); }},
  };
  for (const Offered& o : games)
    for (const auto& tab : o.chooser.tabs)
      for (const auto& variant : tab.variants)
        for (const Poker::GameFamily family : o.design(variant.family).paytables) {
          SCOPED_TRACE(Poker::ToString(family));
          const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(o.game, family);
          ASSERT_NE(row, nullptr) << "the panel states the family's plain return, not the full bet's";
          EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
          EXPECT_GE(row->percentage, 90);
          EXPECT_LE(row->percentage, 100.5);
        }
}

}  // namespace
