// Next-game multiplier keno played by mouse: one bet level for four cards charged level x 8, the multiplier each
// card earns for the next round at its level and pick count, its move into place at round start, the slow-down
// on a big win, the pay overview's texts and the help's multiplier page.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytable.h"
#include "shell/standalone/StandaloneGameCreator.h"
#include "keno/games/vornic/VornicKeno.h"
#include "keno/games/vornic/VornicKenoScene.h"
#include "keno/games/vornic/VornicKenoViews.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Vornic;

constexpr const char* kBoards = "Canvas/Draw/Boards";

struct VornicTable : SeveralCards {
  VornicTable() : SeveralCards(VornicKenoScene::kName, VornicKenoScene::Build, [](Table&) {}) {}

  VornicKenoGame& vornic() const { return *VornicKenoGame::GetInstance(); }
  VornicKenoBettingSystem& level() const { return *VornicKenoBettingSystem::GetInstance(); }
  VornicKenoCard& vcard(int n) const { return static_cast<VornicKenoCard&>(card(n)); }
  VornicKenoPaytableBoardManager& rows() const { return *VornicKenoPaytableBoardManager::GetInstance(); }
  std::string Pays(int n) const { return rows().cardFields[static_cast<size_t>(n - 1)].textPays->text; }

  // Presses Bet One until the level is `wanted`.
  void Level(int wanted) {
    for (int i = 0; i < 5 && level().GetCurrentBet_Internal() != wanted; ++i) engine.Click(kBetOne);
  }
  // Marks each card by mouse: card n gets marks[n - 1].
  void MarkAll(const std::vector<std::vector<int>>& marks) {
    for (size_t i = 0; i < marks.size(); ++i) {
      engine.Click(CardButton(static_cast<int>(i) + 1));
      for (int number : marks[i]) engine.Click(CardValue(static_cast<int>(i) + 1, number));
    }
    engine.Click(kBoards);  // back to the boards
  }
  // Numbers the coming draw does not take (read from the bag that the Pick state filled).
  std::vector<int> Misses(int count) const {
    const std::vector<int>& bag = game().DrawBag();
    std::vector<int> misses;
    for (int n = 1; n <= 80 && static_cast<int>(misses.size()) < count; ++n) {
      if (std::find(bag.begin(), bag.begin() + 20, n) == bag.begin() + 20) misses.push_back(n);
    }
    return misses;
  }
};

// ---------------------------------------------------------------- the multipliers

TEST(VornicKenoTest, ACardEarnsTheTablesMultiplierForItsPicksAndCatches) {
  struct Case {
    int picks, hits, multiplier;
  };
  // The table's corners and the cases a player reads on the help page; catches above the picks read 1.
  const Case cases[] = {{3, 1, 2}, {3, 3, 7}, {8, 3, 2}, {8, 4, 8}, {5, 4, 11}, {5, 5, 12}, {6, 1, 1},
                        {2, 2, 1}, {8, 8, 12}, {4, 0, 1}, {3, 4, 1}, {9, 1, 1}};
  VornicTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picks << " picks, " << c.hits << " catches");
    EXPECT_EQ(table.vornic().GetMultiplier(c.picks, c.hits), c.multiplier);
    EXPECT_EQ(VornicKenoGameInfo::TableMultiplier(c.picks, c.hits), c.multiplier > 1 ? c.multiplier : 0);
  }
}

// The life of one card's multiplier: earned into next at CollectWinnings, moved into curr at the next round start
// at the same level and picks, wiped by a round without award, waiting while other levels are played, and reset
// in curr by a change to its level.
TEST(VornicKenoTest, AMultiplierWaitsForItsLevelAndPicksAndAnAwardlessRoundWipesIt) {
  VornicTable table;
  table.Level(2);
  VornicKenoCard& card = table.vcard(1);
  CardData& data = *table.vornic().GetCardData(0);
  card.Picks = 5;
  card.Draws = 4;
  table.vornic().SetMultipliers_Next();
  EXPECT_EQ(data.GetNext(2, 5), 11);
  EXPECT_EQ(data.GetNext(3, 5), 1);

  // Played at level 3 (or with 6 picks) the card's multiplier waits at level 2.
  table.Level(3);
  table.vornic().SetMultipliers_Curr();
  EXPECT_FALSE(data.HasCurr(3, 5));
  EXPECT_EQ(data.GetNext(2, 5), 11);

  // Back at level 2 the round start moves it into place; next goes back to 1.
  table.Level(2);
  table.vornic().SetMultipliers_Curr();
  EXPECT_EQ(data.GetCurr(2, 5), 11);
  EXPECT_EQ(data.GetNext(2, 5), 1);
  // The card pays times it.
  card.Draws = 3;
  const int payout = card.GetPayout();
  ASSERT_GT(payout, 0);
  EXPECT_EQ(card.GetWinnings(true), payout * 11);
  EXPECT_EQ(card.GetWinnings(false), payout);

  // A round without award at (2, 5) writes 1, so the round after pays plainly.
  card.Draws = 1;
  table.vornic().SetMultipliers_Next();
  EXPECT_EQ(data.GetNext(2, 5), 1);
  table.vornic().SetMultipliers_Curr();
  EXPECT_FALSE(data.HasCurr(2, 5));

  // A current multiplier at the level the bet changes to goes back to 1; the waiting ones stay.
  data.SetCurr(3, 5, 9);
  data.SetNext(4, 5, 10);
  table.Level(3);
  EXPECT_EQ(data.GetCurr(3, 5), 1);
  EXPECT_EQ(data.GetNext(4, 5), 10);
}

// ---------------------------------------------------------------- the bet

TEST(VornicKenoTest, BetOneRunsTheLevelsRoundAndARoundCostsEightALevel) {
  VornicTable table;
  std::vector<int> levels;
  for (int i = 0; i < 5; ++i) {
    table.engine.Click(kBetOne);
    levels.push_back(table.level().GetCurrentBet_Internal());
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(table.level().GetTotalBet(), 8);
  EXPECT_EQ(table.level().GetMaximumBet(), 32);
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 8");

  // Start needs every card with at least three spots.
  table.Level(3);
  table.MarkAll({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11}});
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  table.engine.Click(CardButton(4));
  table.engine.Click(CardValue(4, 12));
  EXPECT_TRUE(table.engine.IsInteractable(kStart));

  // A balance that covers the level but not its charge refuses the round.
  table.manager().SetCredits(23);
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 23);
  table.manager().SetCredits(24);
  table.engine.Click(CardValue(4, 12));  // the refusal darkened START: a change of marks lights it again
  table.engine.Click(CardValue(4, 12));
  table.engine.Click(kStart);
  EXPECT_NE(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 0);
}

// ---------------------------------------------------------------- rounds by mouse

// Two rounds on the same marks at level 2: the first earns each card its multiplier, the second pays each card
// its payout times the multiplier it earned, and both take 16 credits.
TEST(VornicKenoTest, ARoundPlayedByClicksPaysTheNextRoundTimesTheEarnedMultipliers) {
  VornicTable table;
  table.Level(2);
  table.engine.Click(kQuickPick);  // every card, one after the other
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.engine.IsInteractable(kStart); }, 600));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(table.card(n).Picks, 6);

  const auto expected = [&](const std::vector<int>& multipliers) {
    int sum = 0;
    for (int n = 1; n <= 4; ++n) sum += table.vcard(n).GetPayout() * multipliers[static_cast<size_t>(n - 1)];
    return sum;
  };
  std::vector<int> earned(4, 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int before = table.manager().Credits();
    ASSERT_TRUE(table.engine.IsInteractable(kStart));
    table.engine.Click(kStart);
    // The second start is held while the earned multipliers move into place.
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Pick; }, 200));
    ASSERT_TRUE(table.PlayUntilPick());
    const int win = expected(earned);
    EXPECT_EQ(table.vornic().Winnings(), win);
    EXPECT_EQ(table.manager().Credits(), before - 16 + win);
    for (int n = 1; n <= 4; ++n) {
      earned[static_cast<size_t>(n - 1)] = std::max(1, table.vornic().GetMultiplier(6, table.card(n).Draws));
      EXPECT_EQ(table.vornic().GetCardData(n - 1)->GetNext(2, 6), table.vornic().GetMultiplier(6, table.card(n).Draws));
    }
  }
}

// Round start holds the draw for a second while an earned multiplier moves from the small picture to the large
// one, with the tier sound of the highest; without one the draw begins at once.
TEST(VornicKenoTest, AnEarnedMultiplierMovesIntoPlaceForASecondBeforeTheDraw) {
  VornicTable table;
  table.Level(1);
  table.engine.Click(kQuickPick);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.engine.IsInteractable(kStart); }, 600));
  table.vornic().GetCardData(2)->SetNext(1, 6, 7);
  table.rows().RefreshField(2);
  const CardField& field = table.rows().cardFields[2];
  EXPECT_TRUE(field.imageOldMultiplier->gameObject()->activeSelf());
  EXPECT_EQ(field.imageOldMultiplier->sprite.name, VornicKenoScene::MultiplierPicture("vkeno", 7));

  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);  // held: the bet is not yet taken
  EXPECT_EQ(table.manager().Credits(), 10000);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vkeno_multi_high"), 1);
  table.engine.Advance(0.5);
  EXPECT_TRUE(field.imageAniMultiplier->gameObject()->activeSelf());
  EXPECT_FALSE(field.imageNewMultiplier->gameObject()->activeSelf());
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::Draw; }, 200));
  EXPECT_EQ(table.manager().Credits(), 10000 - 8);
  EXPECT_EQ(table.vornic().GetCardData(2)->GetCurr(1, 6), 7);
  table.engine.Step(3);
  EXPECT_TRUE(field.imageNewMultiplier->gameObject()->activeSelf());
  EXPECT_FALSE(field.imageAniMultiplier->gameObject()->activeSelf());
  EXPECT_EQ(Engine::RectTransform::On(*field.imageAniMultiplier->gameObject()).sizeDelta, (Engine::Vector2{48, 44}));

  // The next round has nothing waiting: no hold.
  ASSERT_TRUE(table.PlayUntilPick());
  for (int i = 0; i < 4; ++i) table.vornic().GetCardData(i)->SetNext(1, 6, 1);
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Draw);
}

// Card 1 marks the eight balls announced first (the draw shows the bag's twentieth ball first): once its
// unmultiplied win reaches 50 x level, every later ball waits twice the game speed.
TEST(VornicKenoTest, TheDrawSlowsToHalfSpeedOnceACardWinsFiftyTimesTheLevel) {
  VornicTable table;
  table.Level(1);
  const std::vector<int> bag(table.game().DrawBag().begin(), table.game().DrawBag().begin() + 20);
  const std::vector<int> misses = table.Misses(9);
  table.MarkAll({{bag[19], bag[18], bag[17], bag[16], bag[15], bag[14], bag[13], bag[12]},
                 {misses[0], misses[1], misses[2]},
                 {misses[3], misses[4], misses[5]},
                 {misses[6], misses[7], misses[8]}});
  ASSERT_GE(table.manager().GetPaytable()->PayFor(8, 8), 50);
  static std::vector<float> times;
  times.clear();
  const Engine::EventHandle drawn = Keno::KenoDrawAnimation::OnChosenDrawn.Add([](int) { times.push_back(Engine::Time::time()); });
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return times.size() == 20; }, 4000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(drawn);
  // The first catch count whose pay reaches 50 at level 1: after that ball every wait is doubled.
  int big = 1;
  while (table.manager().GetPaytable()->PayFor(8, big) < 50) ++big;
  const float plain = times[2] - times[1];
  EXPECT_NEAR(times[static_cast<size_t>(big) - 1] - times[static_cast<size_t>(big) - 2], plain, 0.05f);
  for (size_t ball = static_cast<size_t>(big); ball < times.size(); ++ball) {
    EXPECT_NEAR(times[ball] - times[ball - 1], 2 * plain, 0.05f) << "ball " << ball + 1;
  }
}

// ---------------------------------------------------------------- the pay overview

TEST(VornicKenoTest, TheOverviewFieldsReadTheMarksCatchesAndMultipliedPays) {
  VornicTable table;
  table.Level(2);
  table.vornic().GetCardData(0)->SetCurr(2, 6, 7);
  struct Case {
    const char* what;
    int picks, hits, payout;
    const char* marked;
    const char* hitsText;
    const char* pays;
  };
  const Case cases[] = {
      {"a multiplied pay", 6, 3, 20, "MARKED: 6", "HITS: 3", "PAYS: 20 x 7 = 140"},
      {"too few spots", 2, 0, 0, "MARKED: 2", "HITS: ", "MARK 3 TO 8 SPOTS"},
      {"no win", 6, 1, 0, "MARKED: 6", "HITS: 1", ""},
      {"no multiplier at these picks", 5, 3, 12, "MARKED: 5", "HITS: 3", "PAYS: 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.rows().RefreshField(0, 2, c.picks, c.hits, c.payout);
    const CardField& field = table.rows().cardFields[0];
    EXPECT_EQ(field.textMarked->text, c.marked);
    EXPECT_EQ(field.textHits->text, c.hitsText);
    EXPECT_EQ(field.textPays->text, c.pays);
  }
  // A big win: 50 x level or more lights the row, inks the texts black and the pays red.
  table.rows().RefreshField(0, 2, 6, 5, 100);
  const CardField& field = table.rows().cardFields[0];
  EXPECT_EQ(field.textMarked->color, Engine::Color::black());
  EXPECT_EQ(field.textPays->color, Engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(table.rows().cardRows[0]->Find("IMG_Background")->activeSelf());
  table.rows().RefreshField(0, 2, 6, 5, 99);
  EXPECT_FALSE(table.rows().cardRows[0]->Find("IMG_Background")->activeSelf());
}

TEST(VornicKenoTest, TheFifthButtonTogglesTheBoardsAndQuickPickOnACardMarksThatCardAlone) {
  VornicTable table;
  auto& cards = *VornicKenoCardManager::GetInstance();
  EXPECT_EQ(cards.boardIndex, 0);  // the game board first
  EXPECT_TRUE(cards.gameBoard->isVisible);
  table.engine.Click(kBoards);
  EXPECT_EQ(cards.boardIndex, 1);
  EXPECT_TRUE(cards.overviewBoard->isVisible);
  EXPECT_FALSE(cards.gameBoard->isVisible);
  // From a card the button returns to the chosen board without toggling it.
  table.engine.Click(CardButton(2));
  table.engine.Click(kBetOne);
  table.engine.Click(kQuickPick);
  EXPECT_EQ(table.card(2).Picks, 6);
  EXPECT_EQ(table.card(1).Picks, 0);
  table.engine.Click(kBoards);
  EXPECT_EQ(cards.boardIndex, 1);
  EXPECT_TRUE(cards.overviewBoard->isVisible);
  // Erase on the boards clears every card, a card at a time.
  table.engine.Click(kErase);
  table.engine.Advance(1.1);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(table.card(n).Picks, 0);
}

TEST(VornicKenoTest, TheHelpTogglesBetweenThePaysAndTheMultiplierTable) {
  VornicTable table;
  table.Level(3);
  auto& info = static_cast<VornicKenoGameInfo&>(*Keno::Classic::KenoGameInfo::Instance());
  table.engine.Click(kInfo);
  EXPECT_TRUE(info.showingPays);
  EXPECT_EQ(info.betLabel->text, "BET 24");
  // Column 3 (three spots), catch 1 shows the pays at level 3, then the multiplier page "x2".
  const auto& cell = info.columns[2].markedTexts[0];
  ASSERT_TRUE(cell);
  // The pays page keeps its see-pays button usable: it turns to the multiplier table.
  ASSERT_TRUE(table.engine.Click("Canvas/GameInfo/Container/Panel/SeePays"));
  EXPECT_FALSE(info.showingPays);
  EXPECT_EQ(cell->text, "x2");
  EXPECT_EQ(info.columns[3].markedTexts[0]->text, "x0");
  info.BetUp();
  EXPECT_EQ(info.betLabel->text, "BET 32");
  info.BetUp();
  EXPECT_EQ(info.betLabel->text, "BET 8");
  info.BetDown();
  EXPECT_EQ(info.betLabel->text, "BET 32");
  // From the rules it brings the pays back.
  table.engine.Click("Canvas/GameInfo/Container/Panel/Help");
  table.engine.Click("Canvas/GameInfo/Container/Panel/SeePays");
  EXPECT_EQ(info.currentMode, Keno::Classic::KenoGameInfo::GameInfoMode::SeePays);
  EXPECT_FALSE(info.showingPays);
  // The cards take 8 spots: no ninth column, nor a heading or a plate of one on the page.
  EXPECT_EQ(info.columns.size(), 8u);
  const std::string page = "Canvas/GameInfo/Container/Panel/SeePaysPage/";
  EXPECT_TRUE(table.engine.IsDrawn(page + "Plate8"));
  for (const char* part : {"Spots9", "Caught9", "Plate10"}) EXPECT_FALSE(table.engine.IsDrawn(page + part)) << part;
}

// A round takes a whole level (8 credits a level): a START the balance does not cover says so, a bet the balance
// covers stays pressable and lights START again, and a balance below the lowest level's 8 is never a dead end:
// the frame gives the play credits it gives any balance below the lowest bet.
TEST(VornicKenoTest, ABalanceShortOfTheLevelIsToldAndBelowTheLowestLevelIsRefilled) {
  VornicTable table;
  constexpr const char* kPrompt = "Canvas/Board/Prompt";
  table.manager().SetCredits(12);
  table.Level(2);
  table.MarkAll({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
  ASSERT_TRUE(table.engine.IsInteractable(kStart));
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 12);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 16");
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  for (int n = 1; n <= 4; ++n) {
    table.engine.Click(CardButton(n));
    EXPECT_FALSE(table.engine.IsInteractable(kStart)) << "card " << n;
    EXPECT_TRUE(table.engine.IsInteractable(kQuickPick)) << "card " << n;
  }
  table.engine.Click(kBoards);
  // Bet One runs on through 24 and 32 to 8, which the balance covers: START plays it.
  table.Level(1);
  EXPECT_NE(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 16");
  ASSERT_TRUE(table.engine.IsInteractable(kStart));
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Step(60);

  // Below one level's 8 no bet can play: refused, and the play credits come.
  table.manager().SetCredits(6);
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 6 + Common::Core::UI::StandaloneGameCreator::kResetCredits);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  // The refusal is answered: the prompt no longer says the credits fall short over a meter of 10,006.
  table.engine.Step(2);
  EXPECT_EQ(table.engine.TextOf(kPrompt).find("NOT ENOUGH CREDITS"), std::string::npos) << table.engine.TextOf(kPrompt);
}

}  // namespace
}  // namespace KenoTest
