// Keno with a bought three-ball draw played by mouse: the offer rule, buying (a second bet, one pay at the
// round's bet for the whole catch) and declining, and the refusal of a second bet the credits cannot cover.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/fazzerin/FazzerinKeno.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Fazzerin;

constexpr const char* kBuy = "Canvas/Board/Offer/Buy";
constexpr const char* kNewGame = "Canvas/Board/Offer/NewGame";
constexpr const char* kWinBanner = "Canvas/Draw/WinBanner";

TEST(FazzerinKenoTest, TheOfferFollowsTheRuleTable) {
  const Keno::KenoPaytable* table = Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Fazzerin);
  struct Case {
    int picks, hits;
    bool offer;
  };
  const Case cases[] = {{10, 2, false}, {10, 3, true}, {10, 10, false}, {6, 1, false}, {6, 2, true}, {9, 1, false},
                        {5, 1, true},   {2, 1, true},  {2, 2, false},  {4, 0, false}, {7, 6, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(FazzerinKenoGame::ShouldTriggerFazzerin(table, c.picks, c.hits), c.offer) << c.picks << " spots, " << c.hits << " caught";
  }
}

// Four spots 10, 20, 30, 40 at bet 2; a draw of 3 balls catching one, so the offer comes.
struct Offered : Table {
  explicit Offered(std::initializer_list<int> balls) : Table(FazzerinKenoScene::kName, FazzerinKenoScene::Build) {
    engine.Click(kBetOne);
    engine.Click(kBetOne);
    Mark({10, 20, 30, 40});
    Force(balls);
    game().numDrawnNumbers = 3;
    engine.Click(kStart);
    engine.StepUntil([this] { return engine.IsDrawn(kBuy); }, 2000);
  }
};

TEST(FazzerinKenoTest, BuyingBetsTwiceAndPaysOnceAtTheRoundsBetForTheWholeCatch) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;  // three drawn, then the three bought
    int hits, first, win;
  };
  // Four spots pay 1 for two caught and 12 for three (a credit).
  const Case cases[] = {
      {"two bought balls on spots", {10, 50, 51, 20, 30, 52}, 3, 0, 24},
      {"bought balls that miss after a paying draw", {10, 20, 51, 60, 61, 62}, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offered table(c.balls);
    ASSERT_TRUE(table.engine.IsDrawn(kBuy));
    EXPECT_EQ(table.state(), Keno::GameState::Draw);  // the offer waits in the draw
    EXPECT_EQ(table.manager().Credits(), 9998);
    ASSERT_TRUE(table.engine.Click(kBuy));
    EXPECT_EQ(table.manager().Credits(), 9996);  // the second bet
    EXPECT_FALSE(table.engine.IsDrawn(kBuy));
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 600));
    EXPECT_EQ(table.board().Hits(), c.hits);
    EXPECT_EQ(table.game().Winnings(), c.win);
    EXPECT_TRUE(table.engine.IsDrawn(kWinBanner));
    EXPECT_EQ(table.engine.TextOf("Canvas/Draw/WinBanner/FIRST WIN Value"), std::to_string(c.first));
    EXPECT_EQ(table.engine.TextOf("Canvas/Draw/WinBanner/BONUS WIN Value"), std::to_string(c.win - c.first));
    EXPECT_EQ(table.engine.TextOf("Canvas/Draw/WinBanner/TOTAL WIN Value"), std::to_string(c.win));
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 9996 + c.win);
  }
}

TEST(FazzerinKenoTest, DecliningPaysTheDrawAndShowsNoBonusBanner) {
  Offered table({10, 20, 51});
  ASSERT_TRUE(table.engine.Click(kNewGame));
  EXPECT_FALSE(table.engine.IsDrawn(kBuy));
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.manager().Credits(), 9998 + 2);
  EXPECT_FALSE(table.engine.IsDrawn(kWinBanner));
}

TEST(FazzerinKenoTest, ASecondBetTheCreditsCannotCoverIsRefusedAndTheOfferStays) {
  Offered table({10, 50, 51});
  table.manager().SetCredits(1);  // below the bet of 2
  int refused = 0;
  const auto handle = Keno::KenoGameStateManager::OnCreditsInsufficient.Add([&refused](int) { ++refused; });
  ASSERT_TRUE(table.engine.Click(kBuy));
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(table.manager().Credits(), 1);
  EXPECT_TRUE(table.engine.IsDrawn(kBuy));
  ASSERT_TRUE(table.engine.Click(kNewGame));
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.manager().Credits(), 1);
  Keno::KenoGameStateManager::OnCreditsInsufficient.Remove(handle);
}

}  // namespace
}  // namespace KenoTest
