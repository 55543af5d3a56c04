// Four-card egg keno and its extra balls, played by mouse: the eggs laid on the betting cards' free numbers, the
// egg multipliers of a card's pay, the egg rows and the caption, and the three extra balls of the plus game for
// the cards that pay with two hatched eggs. Balls land on chosen eggs through the forced-draw list, which the
// next draw (or the extra balls) takes first.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytable.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPickScreenValue.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKeno.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKenoScene.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using Keno::GameState;
using namespace Keno::YendrickWubblet;
using Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoGame;

struct EggCards : SeveralCards {
  explicit EggCards(bool plus = false)
      : SeveralCards(plus ? Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene::kName : YendrickWubbletKenoScene::kName,
                     plus ? Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene::Build : YendrickWubbletKenoScene::Build,
                     [] {}) {}

  YendrickWubbletKenoCard& egg(int n) const { return static_cast<YendrickWubbletKenoCard&>(card(n)); }
  std::vector<int> Eggs(int n) const {
    std::vector<int> eggs;
    for (int k = 0; k < egg(n).GetEggCount(); ++k) eggs.push_back(egg(n).GetEggValue(k));
    return eggs;
  }
  // Numbers the next draw (or the extra balls) takes first, in this order.
  void ForceNext(const std::vector<int>& numbers) {
    Keno::KenoPickScreen::Open();
    for (int n : numbers) {
      Engine::GameObject* value = engine.Find(PickNumber(n));
      ASSERT_NE(value, nullptr);
      Keno::KenoPickScreen::OnPick(value->GetComponent<Keno::KenoPickScreenValue>());
    }
    Keno::KenoPickScreen::Close();
  }
  // START on card 1's marks, the balls forced onto its first two eggs and its marks as they are laid.
  void StartOnTwoEggs(const std::vector<int>& marks) {
    engine.Click(kStart);
    ASSERT_TRUE(engine.StepUntil([&] { return egg(1).GetEggCount() == 2; }, 200));
    std::vector<int> forced = Eggs(1);
    forced.insert(forced.end(), marks.begin(), marks.end());
    ForceNext(forced);
    ASSERT_TRUE(engine.StepUntil([&] { return state() == GameState::Draw; }, 200));
  }
};

// ---------------------------------------------------------------- laying

TEST(YendrickWubbletKenoTest, ThreeEggsLieOnTheFreeNumbersOfEveryBettingCardAndOnlyTheFirstCardsSound) {
  struct Case {
    std::vector<int> betCards;
    int laidSounds;
  };
  const Case cases[] = {{{1, 3}, 3}, {{2}, 0}};
  for (const Case& c : cases) {
    EggCards table;
    for (int n = 1; n <= 4; ++n) {
      const bool bet = std::find(c.betCards.begin(), c.betCards.end(), n) != c.betCards.end();
      table.Play(n, bet ? 1 : 0, {10 * n, 10 * n + 1, 10 * n + 2, 10 * n + 3, 10 * n + 4, 10 * n + 5, 10 * n + 6});
    }
    table.engine.Click(kOverview);
    table.engine.Click(kStart);
    // The bet waits for the last egg.
    EXPECT_EQ(table.manager().Credits(), 10000);
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Draw; }, 200));
    EXPECT_EQ(table.manager().Credits(), 10000 - static_cast<int>(c.betCards.size()));
    for (int n = 1; n <= 4; ++n) {
      const bool bet = std::find(c.betCards.begin(), c.betCards.end(), n) != c.betCards.end();
      const std::vector<int> eggs = table.Eggs(n);
      ASSERT_EQ(eggs.size(), bet ? 3u : 0u) << "card " << n;
      std::vector<int> distinct = eggs;
      std::sort(distinct.begin(), distinct.end());
      EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
      for (int number : eggs) {
        EXPECT_FALSE(table.egg(n).cardValues[static_cast<size_t>(number - 1)]->Picked) << "egg on a mark: " << number;
      }
    }
    EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_egg_draw"), c.laidSounds);
    ASSERT_TRUE(table.PlayUntilPick());
    // The eggs stay on view after the round; the next start clears them first.
    EXPECT_EQ(table.Eggs(c.betCards[0]).size(), 3u);
  }
}

// ---------------------------------------------------------------- the multiplied pay

TEST(YendrickWubbletKenoTest, ACardPaysItsBetTimesThePayTimesItsHatchedEggs) {
  struct Case {
    int hits, hatched, multiplier;
  };
  // Five marks: three catches pay, one does not.
  const Case cases[] = {{3, 0, 1}, {3, 1, 1}, {3, 2, 4}, {3, 3, 8}, {1, 3, 8}};
  EggCards table;
  const Keno::KenoPaytable* pays = table.manager().GetPaytable();
  ASSERT_GT(pays->PayFor(5, 3), 0);
  ASSERT_EQ(pays->PayFor(5, 1), 0);
  table.bets().SetAllBets({0, 3, 0, 0});
  for (const Case& c : cases) {
    YendrickWubbletKenoCard& card = table.egg(2);
    card.ClearDrawn();
    card.Picks = 5;
    card.Draws = c.hits;
    for (int i = 0; i < c.hatched; ++i) card.HatchEgg();
    EXPECT_EQ(card.cardMultiplier, c.multiplier);
    EXPECT_EQ(card.GetPayout(), 3 * pays->PayFor(5, c.hits) * c.multiplier) << c.hits << " hits, " << c.hatched << " eggs";
  }
  // A fourth hatch stays at three eggs.
  table.egg(2).HatchEgg();
  EXPECT_EQ(table.egg(2).numEggsHit, 3);
}

TEST(YendrickWubbletKenoTest, BallsOnTwoEggsOfAPayingCardPayFourTimesAndTheRowAndCaptionSaySo) {
  EggCards table;
  const std::vector<int> marks = {1, 2, 3, 4, 5};
  table.Play(1, 2, {1, 2, 3, 4, 5});
  table.StartOnTwoEggs(marks);
  ASSERT_TRUE(table.PlayUntilPick());
  YendrickWubbletKenoCard& card = table.egg(1);
  ASSERT_GE(card.numEggsHit, 2);
  EXPECT_EQ(card.cardMultiplier, card.numEggsHit == 2 ? 4 : 8);
  const int pay = table.manager().GetPaytable()->PayFor(5, 5);
  EXPECT_EQ(table.game().Winnings(), 2 * pay * card.cardMultiplier);
  EXPECT_EQ(table.manager().Credits(), 10000 - 2 + 2 * pay * card.cardMultiplier);
  // The row lists the eggs in laying order, hatched ones in red.
  const std::vector<int> eggs = table.Eggs(1);
  for (int k = 0; k < 3; ++k) {
    const std::string path = Engine::Str("Canvas/PayColumn/Overview/Row1/GRP_Eggs/Egg", k + 1, "/TXT_Value");
    EXPECT_EQ(table.engine.TextOf(path), std::to_string(eggs[static_cast<size_t>(k)]));
    const Engine::Color colour = table.engine.Find(path)->GetComponent<Engine::Text>()->color;
    EXPECT_EQ(colour, card.IsEggDrawn(eggs[static_cast<size_t>(k)]) ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 0, 1, 1));
  }
  // The card shown after the round flashes its win under the multiplier's caption.
  table.engine.Click(CardButton(1));
  table.engine.Step(3);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/CardPays/MultiplierHeader"), Engine::Str(card.cardMultiplier, "X WIN"));
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/PayColumn/CardPays/MultiplierHeader"));
}

TEST(YendrickWubbletKenoTest, TheViewToggleSwapsTheBoardsAndEraseInTheOverviewClearsEveryCard) {
  EggCards table;
  table.Play(1, 1, {1, 2, 3});
  table.Play(2, 1, {7, 8});
  table.engine.Click(kChangeView);
  auto& cards = *YendrickWubbletKenoCardManager::GetInstance();
  EXPECT_EQ(cards.boardIndex, 1);
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Board/SmallBoards/Content/Card1/Grid/CardValue_1"));
  EXPECT_FALSE(table.engine.IsDrawn(BigCell(1)));
  EXPECT_EQ(table.engine.Find(kChangeView)->GetComponent<Engine::Image>()->sprite.name, YendrickWubbletKenoScene::kViewSingle);
  table.engine.Click(kChangeView);
  EXPECT_EQ(cards.boardIndex, 0);
  EXPECT_EQ(table.engine.Find(kChangeView)->GetComponent<Engine::Image>()->sprite.name, YendrickWubbletKenoScene::kViewQuad);
  ASSERT_TRUE(table.engine.IsInteractable(kErase));
  table.engine.Click(kErase);
  EXPECT_TRUE(table.Marked(1).empty());
  EXPECT_TRUE(table.Marked(2).empty());
}

TEST(YendrickWubbletKenoTest, ThePterodactylFliesAfterHalfAMinuteInPickAndHidesTheBannerWhileItFlies) {
  EggCards table;
  auto& bar = static_cast<YendrickWubbletKenoPlayBar&>(table.playBar());
  auto& nag = *bar.betNag;
  ASSERT_TRUE(bar.IdleTimerRunning());
  // 30 to 59 s of waiting; never sooner.
  table.engine.Step(60 * 29);
  EXPECT_FALSE(bar.pterodactylActive);
  ASSERT_TRUE(table.engine.StepUntil([&] { return bar.pterodactylActive; }, 60 * 31));
  EXPECT_TRUE(nag.forceHidden);
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/PlayBar/Pterodactyl"));
  table.engine.Step(80);
  EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_screech"), 1);
  ASSERT_TRUE(table.engine.StepUntil([&] { return !bar.pterodactylActive; }, 60 * 5));
  EXPECT_FALSE(nag.forceHidden);
  EXPECT_TRUE(bar.IdleTimerRunning());
}

// ---------------------------------------------------------------- the extra balls

TEST(YendrickWubbletPlusKenoTest, OnlyACardThatPaysWithTwoHatchedEggsTakesTheRoundToTheExtraBalls) {
  struct Case {
    int hits, hatched;
    bool bonus;
  };
  const Case cases[] = {{3, 1, false}, {3, 2, true}, {1, 2, false}, {3, 3, true}};
  for (const Case& c : cases) {
    EggCards table(true);
    table.bets().SetAllBets({2, 1, 0, 0});
    YendrickWubbletKenoCard& card = table.egg(1);
    card.Picks = 5;
    card.Draws = c.hits;
    for (int i = 0; i < c.hatched; ++i) card.HatchEgg();
    // Card 2 pays without eggs: never a reason for the bonus.
    table.egg(2).Picks = 5;
    table.egg(2).Draws = 3;
    YendrickWubbletPlusKenoGame& game = *YendrickWubbletPlusKenoGame::GetInstance();
    table.journal.clear();
    game.DrawAnimationsComplete();
    EXPECT_EQ(game.cardsWithBonusWin, (std::vector<bool>{c.bonus, false, false, false}));
    const auto began = [&](const char* state) {
      return std::find(table.journal.begin(), table.journal.end(), state) != table.journal.end();
    };
    EXPECT_EQ(began("Bonus"), c.bonus) << c.hits << " hits, " << c.hatched;
  }
}

TEST(YendrickWubbletPlusKenoTest, AnExtraBallOnTheThirdEggPaysTheCardEightTimesAndOtherCardsDoNotSeeIt) {
  EggCards table(true);
  table.Play(1, 2, {1, 2, 3, 4, 5});
  table.Play(2, 1, {60, 61});
  table.StartOnTwoEggs({1, 2, 3, 4, 5});
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Bonus; }, 2000));
  const int third = table.Eggs(1)[2];
  ASSERT_FALSE(table.egg(1).IsEggDrawn(third)) << "the draw hatched the third egg already";
  EXPECT_EQ(table.egg(1).cardMultiplier, 4);
  const int card2Draws = table.card(2).Draws;
  // The yell runs a second before the balls: the first extra ball lands on the third egg.
  table.ForceNext({third, 60});
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::CollectWinnings; }, 2000));
  EXPECT_EQ(table.egg(1).cardMultiplier, 8);
  EXPECT_EQ(table.card(2).Draws, card2Draws);
  EXPECT_FALSE(table.card(2).cardValues[59]->Drawn);
  // The extra balls show their numbers; 60 is marked on the big board (card 2), so it shows the hit face.
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/BonusBall0/Number"), std::to_string(third));
  EXPECT_EQ(table.engine.TextOf("Canvas/Draw/BonusBall1/Number"), "60");
  ASSERT_TRUE(table.PlayUntilPick());
  const int pay = table.manager().GetPaytable()->PayFor(5, 5);
  EXPECT_EQ(table.card(1).GetPayout(), 2 * pay * 8);
  EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_plus_yell"), 1);
}

}  // namespace
}  // namespace KenoTest
