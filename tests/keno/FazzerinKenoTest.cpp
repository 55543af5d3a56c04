// Keno with a bought three-ball draw played by mouse: the offer rule, buying (a second bet, one pay at the
// round's bet for the whole catch) and declining, and the refusal of a second bet the credits cannot cover.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/fazzerin/FazzerinKeno.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Fazzerin;

constexpr const char* kBuy = "Canvas/Draw/Offer/Buy";
constexpr const char* kNewGame = "Canvas/Draw/Offer/NewGame";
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
    EXPECT_EQ(table.manager().RoundStake(), 4);  // what the round's post reports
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

namespace KenoTest {
namespace {

using namespace Keno::Fazzerin;

TEST(FazzerinKenoTest, ThePayColumnColoursExactlyTheCatchesThatBringTheOffer) {
  Table table(FazzerinKenoScene::kName, FazzerinKenoScene::Build);
  table.engine.Click(kBetOne);
  auto* column = dynamic_cast<FazzerinKenoPaytableBoard*>(Keno::Classic::KenoPaytableBoard::instance());
  ASSERT_NE(column, nullptr);
  const Keno::KenoPaytable* pays = Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Fazzerin);
  // Marking spot after spot: at every count, row i (catch i + 1) is coloured exactly when that catch offers.
  for (int spots = 1; spots <= 10; ++spots) {
    table.Mark({spots * 7});
    for (int row = 0; row < 10; ++row) {
      const bool offers = spots >= 3 && FazzerinKenoGame::ShouldTriggerFazzerin(pays, spots, row + 1);
      EXPECT_EQ(column->hitTexts[static_cast<size_t>(row)]->color == column->triggerBonusColor, offers)
          << spots << " spots, catch " << row + 1;
    }
  }
}

TEST(FazzerinKenoTest, BallsRunThePathAndTheLastOneEndsTheDrawAsItLandsInItsSlot) {
  Table table(FazzerinKenoScene::kName, FazzerinKenoScene::Build);
  table.engine.Click(kBetOne);
  table.Mark({10, 20});
  table.Force({10, 30});
  table.game().numDrawnNumbers = 2;
  double completed = -1;
  const Engine::EventHandle done =
      Keno::KenoDrawAnimation::OnCompleteDrawAnimation.Add([&] { completed = Engine::Time::time(); });
  table.engine.Click(kStart);
  auto* animation = FazzerinKenoDrawAnimation::GetInstance();
  ASSERT_TRUE(table.engine.StepUntil([&] { return animation->ChosenInstances()[1].Get() != nullptr; }, 600));
  const double launched = Engine::Time::time();
  const Keno::KenoChosenValue* last = animation->ChosenInstances()[1].Get();
  // Halfway along the path the ball is nowhere near its slot.
  table.engine.Advance(kPathSeconds / 2);
  const Engine::Vector3 slot = animation->chosenDrawTargetPositions[1]->transform.localPosition;
  EXPECT_GT(std::abs(last->transform().localPosition.x - slot.x) + std::abs(last->transform().localPosition.y - slot.y), 20.0f);
  EXPECT_LT(completed, 0);
  ASSERT_TRUE(table.engine.StepUntil([&] { return completed >= 0; }, 600));
  // 1.25 s of path, then the slot move and the pause before the completion run together.
  EXPECT_NEAR(completed - launched, kPathSeconds + kNotifyDelay, 0.05);
  EXPECT_FLOAT_EQ(last->transform().localPosition.x, slot.x);
  EXPECT_FLOAT_EQ(last->transform().localPosition.y, slot.y);
  Keno::KenoDrawAnimation::OnCompleteDrawAnimation.Remove(done);
}

TEST(FazzerinKenoTest, CellsShowTheirCatchAsPicturesAndKeepTheNumberInSight) {
  Offered table({10, 50, 51});  // 10 marked and caught, 50 unmarked
  const auto* marked = static_cast<FazzerinKenoBoardValue*>(table.board().values[9].Get());
  const auto* unmarked = static_cast<FazzerinKenoBoardValue*>(table.board().values[49].Get());
  EXPECT_EQ(table.engine.Find(Cell(10) + "/Badge")->GetComponent<Engine::Image>()->color, *marked->winTint);
  EXPECT_EQ(table.engine.Find(Cell(50))->GetComponent<Engine::Image>()->color, *unmarked->hitTint);
  EXPECT_TRUE(table.engine.IsDrawn(Cell(10) + "/Number"));
  // The offer shows its cost: the round's bet of 2.
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/Offer/Cost/Credits"), "2");
  table.engine.Click(kNewGame);
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Click(kStart);  // the next round clears the catch
  EXPECT_NE(table.engine.Find(Cell(10) + "/Badge")->GetComponent<Engine::Image>()->color, *marked->winTint);
  EXPECT_NE(table.engine.Find(Cell(50))->GetComponent<Engine::Image>()->color, *unmarked->hitTint);
}

}  // namespace
}  // namespace KenoTest
