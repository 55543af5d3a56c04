// Four-card free-draws keno played by mouse: which cards the paid round's last ball sends to the free draws, a
// free draw without a win, a whole bonus forced through the forced-draw screen in training (the paid round shown
// again afterwards) and the one report of a tracked bonus round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoScene.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoViews.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using Keno::GameState;
using namespace Keno::YendrickIsamire;

struct FreeDrawCards : SeveralCards {
  FreeDrawCards() : SeveralCards(YendrickIsamireKenoScene::kName, YendrickIsamireKenoScene::Build, [] {}) {}

  YendrickIsamireKenoGame& isamire() const { return *YendrickIsamireKenoGame::GetInstance(); }
  YendrickIsamireKenoCard& free(int n) const { return static_cast<YendrickIsamireKenoCard&>(card(n)); }
  YendrickIsamireKenoBoardValue* BigCellOf(int number) const {
    return static_cast<YendrickIsamireKenoBoardValue*>(YendrickIsamireKenoBoard::GetIsamireInstance()->GetBoardValue(number));
  }
  // Steps through the whole bonus to its report (tracked play waits there for the backend's answer) and, in
  // training, on to the next Pick.
  bool PlayThroughTheBonus() {
    return engine.StepUntil([this] {
      const auto reported = std::find(journal.begin(), journal.end(), "ServerConnection");
      if (reported == journal.end()) return false;
      return services.tracking || (state() == GameState::Pick && reported + 1 != journal.end());
    }, 20000);
  }
};

TEST(YendrickIsamireKenoTest, TheLastBallSendsOnlyTheCardsThatMarkedItAndPayToTheFreeDraws) {
  struct Case {
    const char* name;
    std::vector<int> bets;   // per card
    std::vector<int> draws;  // catches per card, of its five marks
    std::vector<bool> play;
  };
  // Every card marks 1..5; the last ball is 5. Three of five pay, one does not.
  const Case cases[] = {
      {"a paying card", {1, 0, 0, 0}, {3, 0, 0, 0}, {true, false, false, false}},
      {"a card that does not pay", {1, 1, 0, 0}, {1, 3, 0, 0}, {false, true, false, false}},
      {"a card without a bet", {0, 1, 0, 0}, {3, 1, 0, 0}, {false, false, false, false}},
      {"two paying cards", {1, 2, 0, 1}, {3, 4, 0, 1}, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    FreeDrawCards table;
    ASSERT_GT(table.manager().GetPaytable()->PayFor(5, 3), 0);
    ASSERT_EQ(table.manager().GetPaytable()->PayFor(5, 1), 0);
    for (int n = 1; n <= 4; ++n) table.Play(n, 1, {1, 2, 3, 4, 5});
    table.bets().SetAllBets(c.bets);
    for (int n = 1; n <= 4; ++n) table.free(n).Draws = c.draws[static_cast<size_t>(n - 1)];
    table.journal.clear();
    table.isamire().OnDrawComplete(table.BigCellOf(5));
    const bool any = std::find(c.play.begin(), c.play.end(), true) != c.play.end();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(table.free(n).playInBonus, c.play[static_cast<size_t>(n - 1)]) << c.name << ", card " << n;
    const auto began = [&](const char* state) {
      return std::find(table.journal.begin(), table.journal.end(), state) != table.journal.end();
    };
    EXPECT_EQ(began("Bonus"), any) << c.name;
    EXPECT_EQ(table.isamire().isBonusRound, any) << c.name;
  }
}

TEST(YendrickIsamireKenoTest, AFreeDrawWithoutAWinGoesStraightBackToPick) {
  FreeDrawCards table;
  table.Play(1, 1, {1, 2});
  table.isamire().SetBonusRound(true);
  table.manager().SetState(GameState::CollectWinnings);
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_TRUE(table.isamire().continueBonusDraws);
  EXPECT_EQ(table.isamire().bonusWinnings, 0);
  EXPECT_EQ(table.manager().Credits(), 10000);
  // No change of game mode while the free draws run.
  EXPECT_FALSE(Keno::KenoGameStateIntercept::Instance()->CanChangeGameMode());
}

// Training: the forced numbers land last, so the first of them is the last ball, on card 1's marks.
TEST(YendrickIsamireKenoTest, AForcedLastBallPlaysTheFreeDrawsAtDoublePayAndShowsThePaidRoundAgain) {
  FreeDrawCards table;
  table.isamire().numberBonusRounds = 2;
  table.isamire().bonusRoundsRemaining = 2;
  table.Play(1, 2, {1, 2, 3, 4, 5});
  table.Play(2, 1, {70, 71});
  table.Force({1, 2, 3, 4, 5});
  int freeDrawWins = 0;
  std::vector<float> multipliers;
  const Engine::EventHandle collected = Keno::KenoGameStateManager::OnGameStateBegins.Add([&](GameState state) {
    if (state == GameState::CollectWinnings && table.isamire().isBonusRound) {
      multipliers.push_back(table.game().Multiplier());
      freeDrawWins += YendrickIsamireKenoCardManager::GetInstance()->GetAvailableWinnings();
      // A card that sits the free draws out catches nothing in them.
      EXPECT_EQ(table.card(2).Draws, 0);
    }
  });
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Bonus; }, 3000));
  const int paid = table.isamire().preBonusWinnings;
  const int pay = table.manager().GetPaytable()->PayFor(5, 5);
  EXPECT_EQ(paid, 2 * pay);
  EXPECT_TRUE(table.free(1).playInBonus);
  EXPECT_FALSE(table.free(2).playInBonus);
  EXPECT_EQ(table.manager().Credits(), 10000 - 3);  // nothing paid before the free draws end
  ASSERT_TRUE(table.PlayThroughTheBonus());
  Keno::KenoGameStateManager::OnGameStateBegins.Remove(collected);
  EXPECT_EQ(std::count(table.journal.begin(), table.journal.end(), "Draw"), 3);
  EXPECT_EQ(multipliers, (std::vector<float>(multipliers.size(), 2.0f)));
  EXPECT_EQ(table.isamire().bonusWinnings, freeDrawWins);
  EXPECT_EQ(table.manager().Credits(), 10000 - 3 + paid + freeDrawWins);
  // The paid round is back on the boards: its balls, card 1's catches and the scarab on its last ball.
  EXPECT_EQ(table.card(1).Draws, 5);
  EXPECT_TRUE(table.BigCellOf(1)->isHit);
  EXPECT_TRUE(table.BigCellOf(1)->scarabObject);
  EXPECT_TRUE(table.free(1).scarabObject);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/BonusWin"), Engine::Str("BONUS WIN ", freeDrawWins));
  EXPECT_EQ(table.engine.TextOf(kWin), std::to_string(paid + freeDrawWins));
  EXPECT_FALSE(table.isamire().isBonusRound);
  EXPECT_EQ(table.isamire().bonusRoundsRemaining, 2);
  EXPECT_FALSE(Keno::Isamire::IsamireKenoBonusAnimation::hasBonusStarted);
  // The bonus win stays on the meters until the bets change.
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.engine.TextOf(kWin), "");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/BonusWin"));
}

// Tracked play: the bag's first number is the last ball, and it lies on card 1's marks.
TEST(YendrickIsamireKenoTest, ABonusRoundIsReportedOnceWithThePaidWinAndTheFreeDraws) {
  FreeDrawCards table;
  table.services.tracking = true;
  table.isamire().numberBonusRounds = 1;
  table.isamire().bonusRoundsRemaining = 1;
  const std::vector<int> bag = table.game().DrawBag();
  table.Play(1, 1, {bag[0], bag[1], bag[2], bag[3], bag[4]});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Bonus; }, 3000));
  ASSERT_TRUE(table.PlayThroughTheBonus());
  const int win = table.isamire().Winnings();
  EXPECT_GE(win, table.manager().GetPaytable()->PayFor(5, 5));
  EXPECT_EQ(table.services.posts, (std::vector<std::string>{Engine::Str("bet 1 win ", win)}));
  EXPECT_EQ(table.manager().Credits(), 10000 - 1 + win);
}

TEST(YendrickIsamireKenoTest, TheSeePaysOpenOnTheNormalPaysAndMorePaysShowsTheFreeDrawsDoubled) {
  FreeDrawCards table;
  table.Play(1, 3, {1, 2, 3});
  const int pay = table.manager().GetPaytable()->PayFor(3, 3);
  ASSERT_GT(pay, 0);
  ASSERT_LT(6 * pay, 1000);  // written without a group separator
  const std::string slot = "Canvas/GameInfo/Container/Panel/SeePaysPage/Pay3_3";
  for (int visit = 0; visit < 2; ++visit) {
    table.engine.Click(kInfo);
    EXPECT_EQ(table.engine.TextOf(slot), std::to_string(3 * pay));
    table.engine.Click("Canvas/GameInfo/Container/Panel/MorePays");
    EXPECT_EQ(table.engine.TextOf(slot), std::to_string(6 * pay));
    if (visit == 0) {
      table.engine.Click("Canvas/GameInfo/Container/Panel/MorePays");
      EXPECT_EQ(table.engine.TextOf(slot), std::to_string(3 * pay));
    }
    table.engine.Click("Canvas/GameInfo/Container/Panel/Close");
  }
}

}  // namespace
}  // namespace KenoTest

namespace KenoTest {
namespace {

// Whether the box of `inner` lies within the box of `outer` on screen (a unit of slack for rounding).
bool Inside(Engine::GameObject& inner, Engine::GameObject& outer) {
  const auto a = Engine::RectTransform::On(inner).GetWorldCorners(), b = Engine::RectTransform::On(outer).GetWorldCorners();
  return a[0].x >= b[0].x - 1 && a[0].y >= b[0].y - 1 && a[2].x <= b[2].x + 1 && a[2].y <= b[2].y + 1;
}

// The scarab of the last ball stays within its own cell, on the big board and on the small boards' cells, whose
// size is half the big one's: it never lies over the cell above.
TEST(YendrickIsamireKenoTest, TheScarabStaysInsideItsOwnCellOnEveryBoard) {
  FreeDrawCards table;
  YendrickIsamireKenoBoardValue* big = table.BigCellOf(45);
  ASSERT_NE(big, nullptr);
  big->SpawnScarab();
  ASSERT_TRUE(big->scarabObject);
  EXPECT_TRUE(Inside(*big->scarabObject.Get(), *big->gameObject()));
  YendrickIsamireKenoOverviewBoard* overview = YendrickIsamireKenoOverviewBoard::GetIsamireInstance();
  ASSERT_NE(overview, nullptr);
  // The paid round shown again with 45 as its twentieth ball.
  std::vector<int> order(Keno::KenoGame::kBagSize, 0);
  order[44] = table.game().numDrawnNumbers;
  overview->ShowPreBonusBoard(order);
  ASSERT_FALSE(overview->scarabObjects.empty());
  for (const auto& scarab : overview->scarabObjects) {
    ASSERT_TRUE(scarab);
    EXPECT_TRUE(Inside(*scarab.Get(), *scarab->parent()));
  }
}

}  // namespace
}  // namespace KenoTest
