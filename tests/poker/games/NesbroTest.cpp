// Nesbro, three grids of reel poker on one deal, through its scene: losing rounds go straight on, equal results
// of any grids share one pay box, the walk's pace (a third in turbo), the line highlights only after the count-up
// and cancelled by Deal, the blackouts of the grids not played, and the reels of all grids counted together.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/nesbro/NesbroGameStateController.h"
#include "poker/games/nesbro/NesbroPayBoxController.h"
#include "poker/games/nesbro/NesbroPlayInterface.h"
#include "poker/games/nesbro/NesbroScenes.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelLineBettingSystem.h"
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "tests/poker/core/PlayTable.h"
#include "tests/poker/games/ReelRounds.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Nesbro;
using PlayTest::Cards;
using Poker::GameStateType;
using Poker::HandMask;
using Poker::HandResultType;
using Poker::Yorrel::YorrelReelSpindleController;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;

class NesbroGame : public RoundTest::SceneGame {
 public:
  NesbroGame() : SceneGame(kNesbroRoot, BuildNesbroRoot, 5000) { engine.Step(4); }
  NesbroPayBoxController& boxes() { return *NesbroPayBoxController::GetInstance(); }
  NesbroPlayInterface& screen() { return *dynamic_cast<NesbroPlayInterface*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  Poker::Yorrel::YorrelLineBettingSystem& bets() {
    return *dynamic_cast<Poker::Yorrel::YorrelLineBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  YorrelReelSpindleController& spindle(int grid) {
    return *engine.Find("Table/Reels/Grid" + std::to_string(grid))->GetComponent<YorrelReelSpindleController>();
  }
  Poker::Hand& hand(int i) { return *Poker::DealingSystem::GetInstance()->GetHand(i); }
  void Bet(int grids, int lines, int perLine) {
    bets().HandsBet = grids;
    bets().LinesBet = lines;
    bets().BetPerLine = perLine;
    bets().SetBet();
    Manager::SetTotalBet(bets().GetTotalBet());
    Common::Core::PublicMessengerMessage<P::SpinSelectGame>::Broadcast(grids);
  }
  void Force(std::string_view cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards(cards)); }
  bool DealAndHold(std::string_view cards, bool holdAll) {
    Force(cards);
    screen().Deal();
    if (!StepUntil(GameStateType::WaitingForDraw)) return false;
    for (int c = 0; c < 5 && holdAll; ++c) hand(0).Click(c);
    return true;
  }
  void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds / Engine::Time::deltaTime()) + 1); }
};

TEST(NesbroTest, TwentySevenLosingLinesGoStraightOnWithNoBox) {
  NesbroGame game;
  game.Bet(3, 9, 1);
  ASSERT_TRUE(game.DealAndHold("2C 5D 8H JS KC", true));  // nothing, held in every grid
  game.screen().Draw();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 30));
  EXPECT_EQ(game.boxes().iTotalHandLinesBet, 27);
  EXPECT_EQ(game.boxes().iNoWins, 27);
  EXPECT_TRUE(game.boxes().payBoxDisplay.empty());
}

TEST(NesbroTest, EqualResultsOfAnyGridsShareOneBoxWithTheFirstLinesWin) {
  NesbroGame game;
  game.Bet(2, 1, 2);
  ASSERT_TRUE(game.DealAndHold("KS KH KD 7C 2S", true));  // three kings on line 0 of both grids
  game.screen().Draw();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  ASSERT_EQ(game.boxes().payBoxDisplay.size(), 1u);
  const PayBoxDisplay& box = game.boxes().payBoxDisplay[0];
  EXPECT_EQ(box.rResult, HandResultType::ThreeOfAKind);
  EXPECT_EQ(box.iCount, 2);
  EXPECT_EQ(box.payBox->HandCountLabel->text, "2");
  EXPECT_EQ(box.payBox->HandPaysLabel->text, "6");
  EXPECT_EQ(Manager::GetCash(), 5000 - 4 + 12);
}

TEST(NesbroTest, TheWalkShowsALineEveryQuarterSecondAndAThirdOfThatInTurbo) {
  for (bool turbo : {false, true}) {
    SCOPED_TRACE(turbo);
    NesbroGame game;
    game.Bet(1, 9, 1);
    ASSERT_TRUE(game.DealAndHold("QS QH QD 7C 2S", true));
    if (turbo) game.screen().SetSpinTurbo(true);
    std::vector<double> shown;
    Common::Core::PublicMessengerMessage<P::SpinShowHandMask>::AddListener(
        {&game, [&](const HandMask&) { shown.push_back(Engine::Time::time()); }});
    game.screen().Draw();
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
    ASSERT_EQ(shown.size(), 9u);
    const double step = turbo ? 0.25 / 3 : 0.25;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], step, 0.02) << i;
  }
}

TEST(NesbroTest, HighlightsWaitForTheCountUpAndADealCancelsThem) {
  NesbroGame game;
  game.Bet(1, 9, 1);
  ASSERT_TRUE(game.DealAndHold("QS QH QD 7C 2S", true));
  int highlights = 0;
  Common::Core::PublicMessengerMessage<P::SpinShowHandHighlights>::AddListener({&game, [&](const bool&) { ++highlights; }});
  game.screen().Draw();
  // The walk ends and releases the collect state; the count-up of 27 credits then runs about a second.
  ASSERT_TRUE(game.engine.StepUntil([&] { return game.boxes().HighlightsPending(); }, 2000));
  EXPECT_TRUE(game.screen().RollingUp || Manager::GetState() != GameStateType::WaitingForDeal);
  EXPECT_EQ(highlights, 0);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  EXPECT_EQ(highlights, 1);
  // A Deal press while they wait stops them.
  ASSERT_TRUE(game.DealAndHold("JS JH JD 7C 2S", true));
  game.screen().Draw();
  ASSERT_TRUE(game.engine.StepUntil([&] { return game.boxes().HighlightsPending(); }, 2000));
  game.screen().Deal();  // during the count-up: no deal yet, but the waiting highlights are dropped
  EXPECT_FALSE(game.boxes().HighlightsPending());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.StepSeconds(1);
  EXPECT_EQ(highlights, 1);
}

TEST(NesbroTest, TwoGridsLightGridTwoAndKeepGridThreeDark) {
  NesbroGame game;
  NesbroPlayInterface& screen = game.screen();
  EXPECT_TRUE(screen.GameTwoBlackout->gameObject()->activeSelf());
  EXPECT_TRUE(screen.GameThreeBlackout->gameObject()->activeSelf());
  // The dealer counts the grids played by their own bets (group g's lines are read at its line hand 3g).
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHandsBet(), 1);
  game.bets().SelectHandsClicked();
  EXPECT_EQ(game.bets().HandsBet, 2);
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHandsBet(), 2);
  EXPECT_FALSE(screen.GameTwoBlackout->gameObject()->activeSelf());
  EXPECT_TRUE(screen.GameThreeBlackout->gameObject()->activeSelf());
  game.bets().SelectHandsClicked();
  EXPECT_FALSE(screen.GameThreeBlackout->gameObject()->activeSelf());
}

TEST(NesbroTest, OnlyGridOneTurnsInADealAndTheDrawStopsOnceForAllGrids) {
  NesbroGame game;
  game.Bet(3, 9, 1);
  game.Force("2C 5D 8H JS KC");
  game.screen().Deal();
  game.engine.Step();
  for (int c = 0; c < 5; ++c) {
    EXPECT_TRUE(game.spindle(0).Reel(c)->IsSpinning());
    EXPECT_FALSE(game.spindle(1).Reel(c)->IsSpinning());
    EXPECT_FALSE(game.spindle(2).Reel(c)->IsSpinning());
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.engine.StepUntil([] { return YorrelReelSpindleController::reelsSpinning == 0; }, 1000));
  game.hand(0).Click(0);
  Engine::AudioLog::Clear();
  game.screen().Draw();
  game.engine.Step();
  EXPECT_EQ(YorrelReelSpindleController::reelsSpinning, 4 * 3);
  ASSERT_TRUE(game.engine.StepUntil([] { return YorrelReelSpindleController::reelsSpinning == 0; }, 1000));
  game.StepSeconds(1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("reel_stop"), 1);
}

TEST(NesbroTest, TheWalkRestartsAtGridOneEveryResetAndEndsAfterTheLastGrid) {
  NesbroGame game;
  NesbroPayBoxController& boxes = game.boxes();
  // A round whose only win had no box template left nothing to clear: the walk still starts again at the top.
  boxes.iCurrentHandIndex = 6;
  boxes.iCurrentLine = 4;
  boxes.Reset();
  EXPECT_EQ(boxes.iCurrentHandIndex, 0);
  EXPECT_EQ(boxes.iCurrentLine, 0);
  // A line no grid holds is dropped once the search passes grid 3: the collect state is released, nothing hangs.
  boxes.OnHandAnalyze(HandMask(9, 0, 5, HandResultType::Flush, {}));
  boxes.SetShowPayboxes(true);
  game.StepSeconds(0.5f);
  EXPECT_TRUE(boxes.payBoxEvals.empty());
  EXPECT_TRUE(boxes.payBoxDisplay.empty());
  EXPECT_TRUE(boxes.HighlightsPending());
}

TEST(NesbroTest, AWinningRoundPlaysByMouse) {
  NesbroGame game;
  ReelRoundTest::PlayAWinningRoundByMouse(game);
}

}  // namespace
