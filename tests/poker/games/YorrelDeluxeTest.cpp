// Yorrel Deluxe, the twenty-line reel grid, through its scene: the twenty shapes, line 19 shown and line 20
// ignored by the view, grey markers for the lines without a bet, a bet change resetting a running loop, and the
// twenty-line prompt.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelLineBettingSystem.h"
#include "poker/games/yorrel/YorrelLineManager.h"
#include "poker/games/yorrel/YorrelPayBox.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeHandInterfaceBehaviour.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeLineGame.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeScenes.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "tests/poker/core/PlayTable.h"
#include "tests/poker/games/ReelRounds.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::YorrelDeluxe;
using PlayTest::Cards;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;

// The twenty lines are checked on the real scene, partly by setting bets, cards and view state
// directly and partly by whole rounds. Bet writes the bet model and announces the change, which
// the markers and the highlight loop of the view respond to. Three hands form the grid, and hand 0
// carries both the line evaluation and the view that the tests read. Line numbers count from 0, so
// 19 is the last line and 20 is already outside.
class DeluxeGame : public RoundTest::SceneGame {
 public:
  DeluxeGame() : SceneGame(kYorrelDeluxeRoot, BuildYorrelDeluxeRoot, 5000) { engine.Step(4); }
  Poker::Hand& hand(int i) { return *Poker::DealingSystem::GetInstance()->GetHand(i); }
  Poker::Yorrel::YorrelLineBettingSystem& bets() {
    return *dynamic_cast<Poker::Yorrel::YorrelLineBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  YorrelDeluxeHandInterfaceBehaviour& view() {
    return *engine.Find("Table/Hands/Hand0")->GetComponent<YorrelDeluxeHandInterfaceBehaviour>();
  }
  Poker::Yorrel::YorrelPlayScreenInterface& screen() { return *Poker::Yorrel::YorrelPlayScreenInterface::Instance(); }
  // The two fields are written straight into the model, so SetBet has to follow for the rest of
  // the table to learn of them. The total is read last, once both values are in place.
  void Bet(int lines, int perLine) {
    bets().LinesBet = lines;
    bets().BetPerLine = perLine;
    bets().SetBet();
    Manager::SetTotalBet(bets().GetTotalBet());
  }
  Engine::Color Marker(int line) { return view().DiamondLeft[static_cast<size_t>(line)]->color; }
  // The division is cut to whole frames and one is added, so the step does not fall short: at
  // 0.125 seconds a frame, 0.5 seconds gives 4 + 1 = 5 frames.
  void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds / Engine::Time::deltaTime()) + 1); }
};

// Each row gets a suit of its own and each column a rank, so the suit of a returned card tells
// which row the line took it from. The cards are placed directly, without a round.
TEST(YorrelDeluxeTest, TheTwentyLinesTakeOneCardAColumnFromTheRowsOfTheirShapes) {
  DeluxeGame game;
  const char* rows[3] = {"AH 2H 3H 4H 5H", "AC 2C 3C 4C 5C", "AS 2S 3S 4S 5S"};  // middle, above, below
  for (int r = 0; r < 3; ++r) {
    std::vector<Card> cards = Cards(rows[r]);
    for (int slot = 0; slot < 5; ++slot) game.hand(r).DealSpecific(slot, cards[static_cast<size_t>(slot)], true, true);
  }
  // One letter a column: M is the middle row, A the one above, B the one below. AMBMA thus reads
  // clubs, hearts, spades, hearts, clubs.
  const char* shapes[20] = {"MMMMM", "AAAAA", "BBBBB", "AMBMA", "BMAMB", "AAMBB", "BBMAA", "MAMBM", "MBMAM", "AMMMB",
                            "BMMMA", "MAAMB", "MBBMA", "MMAMB", "MMBMA", "AAMBM", "BBMAM", "MAMBB", "MBMAA", "AAAMB"};
  auto& line = dynamic_cast<YorrelDeluxeLineGame&>(game.hand(0));
  EXPECT_EQ(line.MaximumLines, 20);
  for (int l = 0; l < 20; ++l) {
    SCOPED_TRACE(l);
    const Poker::HandSlots cards = line.GetLineEvalCards(l);
    for (int c = 0; c < 5; ++c) {
      const char row = shapes[l][c];
      const Card::Suit suit = row == 'M' ? Card::Suit::Hearts : row == 'A' ? Card::Suit::Clubs : Card::Suit::Spades;
      ASSERT_TRUE(cards[static_cast<size_t>(c)].has_value());
      EXPECT_EQ(cards[static_cast<size_t>(c)]->GetSuit(), suit) << "column " << c;
    }
  }
  // A line past the last one gives five empty slots.
  for (const auto& card : line.GetLineEvalCards(20)) EXPECT_FALSE(card.has_value());
}

TEST(YorrelDeluxeTest, LineNineteenShowsInItsColourAndLineTwentyIsIgnored) {
  DeluxeGame game;
  YorrelDeluxeHandInterfaceBehaviour& view = game.view();
  view.ShowFinalEvaluation(HandResultType::Flush, 19);
  view.ShowFinalEvaluation(HandResultType::Flush, 20);
  ASSERT_EQ(view.FinalEvaluationList.size(), 1u);
  EXPECT_EQ(view.FinalEvaluationList[0].iLine, 19);
  Poker::Yorrel::YorrelPayBox* box = view.FinalEvaluationList[0].payBox.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->background->color, view.LineColors[19]);
  // The evaluation is shown without a round having been played, so the message carries a pay of 0.
  EXPECT_EQ(view.FinalEvaluationList[0].WinningMessage, "Flush PAYS 0");
}

TEST(YorrelDeluxeTest, MarkersStayGreyUntilTheirLineIsBetAndThePromptNamesTwentyLines) {
  DeluxeGame game;
  game.Bet(1, 1);
  EXPECT_EQ(game.Marker(0), Engine::Color::white());
  // With one line bet only marker 0 is white; the other nineteen stay half grey until a click on
  // the lines button reaches them.
  for (int l = 1; l < 20; ++l) EXPECT_EQ(game.Marker(l), Engine::Color(0.5f, 0.5f, 0.5f, 1)) << l;
  game.bets().SelectLinesClicked();
  EXPECT_EQ(game.Marker(1), Engine::Color::white());
  EXPECT_TRUE(game.view().DiamondLeft[1]->gameObject()->activeSelf());
  EXPECT_TRUE(game.view().DiamondLeft[19]->gameObject()->activeSelf());
  // The flash fields are set by hand so that the text changes on this very call, without waiting
  // for the prompt's timing. The second call raises only bFlashDeal again and leaves oddFlashState
  // as the first left it, which brings up the other message.
  game.screen().bFlashDeal = true;
  game.screen().oddFlashState = 0;
  game.screen().HandleGameOverText();
  EXPECT_EQ(game.screen().textGameOver->text, "PLAY 20 LINES");
  game.screen().bFlashDeal = true;
  game.screen().HandleGameOverText();
  EXPECT_EQ(game.screen().textGameOver->text, "BET 100 CREDITS");
}

TEST(YorrelDeluxeTest, ABetChangeResetsTheHighlightsOfARunningLoop) {
  DeluxeGame game;
  game.Bet(20, 1);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("QS QH QD 7C 2S"));
  game.screen().Deal();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // All five cards are held, so the three queens survive the draw. The 60 credits won come to 3
  // for each of the twenty lines.
  for (int c = 0; c < 5; ++c) game.hand(0).Click(c);
  game.screen().Draw();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  Poker::Yorrel::YorrelCardHighlightBehaviour& highlight = *game.view().cardHighlight;
  EXPECT_EQ(game.view().FinalEvaluationList.size(), 20u);
  // The count-up of 60 credits takes two seconds: the loop is showing its lines by now.
  game.StepSeconds(0.5f);
  ASSERT_TRUE(highlight.isShowingHighlights);
  // The index is checked before it is used: a negative value cast to an unsigned size would point
  // far outside the list.
  ASSERT_GE(highlight.GetCurrent(), 0);
  // GetCurrent is a position among the winning lines, not a line number; the entry's iLine gives
  // the line whose highlight should be flashing.
  ASSERT_TRUE(highlight.Line(highlight.activeLineList[static_cast<size_t>(highlight.GetCurrent())].iLine)->IsFlashing());
  // The next bet change, however it comes: every line's highlight is reset.
  game.bets().SetBet();
  EXPECT_FALSE(highlight.isShowingHighlights);
  // Every line is checked, not just the one that was flashing, so no highlight may be left over
  // from an earlier turn of the loop.
  for (int l = 0; l < 20; ++l) EXPECT_FALSE(highlight.Line(l)->IsFlashing()) << l;
}

TEST(YorrelDeluxeTest, AWinningRoundPlaysByMouse) {
  DeluxeGame game;
  ReelRoundTest::PlayAWinningRoundByMouse(game);
}

}  // namespace
