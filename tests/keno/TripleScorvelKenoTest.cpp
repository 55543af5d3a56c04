// Last-ball bonus keno played by mouse: a last ball on a marked spot brings three free balls and pays three times
// the catch of all twenty-three balls, once.
#include <algorithm>

#include <gtest/gtest.h>

#include "keno/games/triplescorvel/TripleScorvelKeno.h"
#include "keno/ui/KenoGameInfo.h"
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::TripleScorvel;

bool Shows(const Table& table, const std::string& text) {
  const auto texts = table.engine.VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(TripleScorvelKenoTest, ALastBallOnASpotBringsThreeFreeBallsAndPaysThreeTimesTheWholeCatch) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;  // two drawn, then the free ones
    bool bonus;
    int hits, win, lightning;
  };
  // Seven spots at bet 2: four caught pay 5 a credit.
  const Case cases[] = {
      {"bonus, two free balls on spots", {10, 20, 30, 77, 40}, true, 4, 30, 3},
      {"bonus that still pays nothing", {70, 20, 71, 72, 73}, true, 1, 0, 1},
      {"last ball off the spots", {10, 70, 30, 40, 50}, false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table table(TripleScorvelKenoScene::kName, TripleScorvelKenoScene::Build);
    table.engine.Click(kBetOne);
    table.engine.Click(kBetOne);
    table.Mark({10, 20, 30, 40, 50, 60, 65});
    table.Force(c.balls);
    table.game().numDrawnNumbers = 2;
    table.engine.Click(kStart);
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
    if (c.bonus) {
      ASSERT_EQ(table.state(), Keno::GameState::Bonus);
      ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Bonus; }, 2000));
      // The free balls cost nothing and the pay column keeps the plain pays: seven caught at bet 2 is 500.
      EXPECT_EQ(table.manager().Credits(), 9998);
      EXPECT_TRUE(Shows(table, "500"));
      EXPECT_FALSE(Shows(table, "1500"));
    }
    EXPECT_EQ(table.board().Hits(), c.hits);
    EXPECT_EQ(table.game().Winnings(), c.win);
    EXPECT_EQ(static_cast<int>(TripleScorvelKenoBoard::GetInstance()->lightningObjects.size()), c.lightning);
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 9998 + c.win);
    EXPECT_EQ(std::count(table.journal.begin(), table.journal.end(), "Bonus"), c.bonus ? 1 : 0);
    table.engine.Click(kStart);  // the next round's clearing
    EXPECT_TRUE(TripleScorvelKenoBoard::GetInstance()->lightningObjects.empty());
    EXPECT_EQ(table.game().Multiplier(), 1);
  }
}

TEST(TripleScorvelKenoTest, TheBonusWaitsForItsAnimationBeforeTheFreeBallsComeHalfASecondApart) {
  Table table(TripleScorvelKenoScene::kName, TripleScorvelKenoScene::Build);
  table.engine.Click(kBetOne);
  table.Mark({10, 20, 30});
  table.Force({10, 20, 30, 71, 72});
  table.game().numDrawnNumbers = 2;
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::Bonus; }, 2000));
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Board/BonusBanner"));
  table.engine.Advance(2.1);  // 1.45 s of animation and 0.75 s of pause not yet over
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/Board/BonusBanner"));
  EXPECT_EQ(table.board().Hits(), 2);
  table.engine.Advance(0.2);
  EXPECT_EQ(table.board().Hits(), 3);  // the first free ball, on spot 30
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/Balls/FreeBall0/Number"), "30");
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/Balls/FreeBall1/Number"), "?");
  table.engine.Advance(0.5);
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/Balls/FreeBall1/Number"), "71");
  EXPECT_EQ(table.state(), Keno::GameState::Bonus);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Bonus; }, 120));
}

}  // namespace
}  // namespace KenoTest

namespace KenoTest {
namespace {

TEST(TripleScorvelKenoTest, TheHelpPanelFollowsTheGamesBetEvenWhenItCannotPageItsOwn) {
  Table table(Keno::TripleScorvel::TripleScorvelKenoScene::kName, Keno::TripleScorvel::TripleScorvelKenoScene::Build);
  auto* info = Keno::Classic::KenoGameInfo::Instance();
  info->canChangeBet = false;
  table.engine.Click(kBetOne);
  table.engine.Click(kBetOne);
  table.engine.Click(kBetOne);
  EXPECT_EQ(info->CurrentBet(), 3);
  EXPECT_EQ(table.engine.TextOf("Canvas/GameInfo/Container/Panel/SeePaysPage/Pay5_5"), "300");  // 100 x 3
}

}  // namespace
}  // namespace KenoTest
