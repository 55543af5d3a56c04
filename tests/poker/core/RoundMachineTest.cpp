// The round state machine: the intercept hand-shake and its exact message order, held and repeated requests, the
// hold for an awaited score answer, the posting conditions, the round states and scene changes.
#include <gtest/gtest.h>

#include "RoundTable.h"
#include "poker/core/round/CollectWinningsGameState.h"

namespace RoundTest {
namespace {

using Common::Core::MessengerMessage;
using T = MessengerMessageType;
using S = GameStateType;

TEST(RoundMachineTest, StartUpEntersWaitingForDealAsAnObject) {
  Table table;
  table.Open();
  // The bet model answers the forced press with a test of the bet buttons.
  EXPECT_EQ(table.Take(), (Log{"CreditsAreZero", "SetCash 10000", "ForceAnyBetButtonPressed", "TestBetButtons",
                               "CustomGameStateBegins WaitingForDeal", "CustomGameStateEnds",
                               "GameStateBegins WaitingForDeal", "ResetAnyBetButtonPressed", "EnableMoreGamesButtons",
                               "EnablePickButton", "TestBetButtons"}));
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
  EXPECT_EQ(Manager::GetPendingStateType(), S::None);
}

TEST(RoundMachineTest, UnheldTransitionCompletesInsideTheRequestInOrder) {
  Table table;
  table.Open();
  table.Take();
  Manager::SetState(S::Dealing);
  EXPECT_EQ(table.Take(), (Log{// waiting-for-deal's finish
                               "ReplaceAllCardsInAllPacksAndShuffle", "DisableMoreGamesButtons", "DisablePickButton",
                               "PeekDealBegins",
                               // the intercept and the controller's answer
                               "CustomGameStateBegins Dealing", "CustomGameStateEnds", "GameStateBegins Dealing",
                               // the dealing state's begin, then the request's notice
                               "LookForNonBonusStopLight", "ZeroDealWinnings", "ZeroAllResults", "AnnounceHandsBet",
                               "BeginDealing", "onStateChanged Dealing"}));
  EXPECT_EQ(Manager::GetState(), S::Dealing);
  EXPECT_EQ(Manager::GetPendingStateType(), S::None);
  EXPECT_EQ(Manager::GetPriorStateType(), S::Dealing);
}

TEST(RoundMachineTest, HeldTransitionWaitsForContinue) {
  Table table;
  table.Open();
  table.controller->hold = {S::Dealing};
  table.Take();
  Manager::SetState(S::Dealing);
  EXPECT_EQ(table.Take(), (Log{"ReplaceAllCardsInAllPacksAndShuffle", "DisableMoreGamesButtons", "DisablePickButton",
                               "PeekDealBegins", "CustomGameStateBegins Dealing", "onStateChanged Dealing"}));
  EXPECT_EQ(Manager::GetState(), S::Custom);
  EXPECT_EQ(Manager::GetPendingStateType(), S::Dealing);

  table.controller->Continue();
  EXPECT_EQ(table.Take(), (Log{"CustomGameStateEnds", "GameStateBegins Dealing", "LookForNonBonusStopLight",
                               "ZeroDealWinnings", "ZeroAllResults", "AnnounceHandsBet", "BeginDealing"}));
  EXPECT_EQ(Manager::GetState(), S::Dealing);
  EXPECT_EQ(Manager::GetPendingStateType(), S::None);
}

TEST(RoundMachineTest, RepeatedRequestIsIgnoredAlsoWhileHeld) {
  Table table;
  table.Open();
  Manager::SetState(S::Dealing);
  Manager::SetState(S::WaitingForDraw);
  table.Take();
  Manager::SetState(S::WaitingForDraw);  // the instant deal's second request
  EXPECT_TRUE(table.Take().empty());
  EXPECT_EQ(Manager::GetState(), S::WaitingForDraw);

  table.controller->hold = {S::Drawing};
  Manager::SetState(S::Drawing);
  table.Take();
  Manager::SetState(S::Drawing);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_EQ(Manager::GetState(), S::Custom);
  table.controller->Continue();
  EXPECT_EQ(Manager::GetState(), S::Drawing);
  EXPECT_EQ(table.controller->held, (std::vector<S>{S::Drawing}));
}

TEST(RoundMachineTest, RequestWhileHeldReplacesTheHeldIntercept) {
  Table table;
  table.Open();
  Manager::SetState(S::Dealing);
  table.controller->hold = {S::WaitingForDraw, S::CollectWinnings};
  Manager::SetState(S::WaitingForDraw);
  table.Take();

  // A dealt royal's request while the end of the deal is held: the held intercept is finished and replaced.
  Manager::SetState(S::CollectWinnings);
  EXPECT_EQ(table.Take(), (Log{"CustomGameStateBegins CollectWinnings", "onStateChanged CollectWinnings"}));
  EXPECT_EQ(Manager::GetState(), S::Custom);
  EXPECT_EQ(Manager::GetPendingStateType(), S::CollectWinnings);

  // One release ends only the new intercept: the replaced one no longer listens.
  table.controller->Continue();
  const Log released = table.Take();
  EXPECT_EQ(std::count(released.begin(), released.end(), "GameStateBegins CollectWinnings"), 1);
  EXPECT_EQ(std::count_if(released.begin(), released.end(),
                          [](const std::string& line) { return line.starts_with("GameStateBegins"); }),
            1);
  EXPECT_EQ(Manager::GetState(), S::CollectWinnings);
  EXPECT_EQ(table.backend.posts, 0);  // not a round end: the unfinished round is not posted
}

TEST(RoundMachineTest, RequestWhileTheRoundEndIsHeldPostsTheRound) {
  Table table;
  table.Open();
  table.controller->hold = {S::WaitingForDeal};
  table.PlayToCollect();
  table.engine.Step();
  ASSERT_EQ(Manager::GetPendingStateType(), S::WaitingForDeal);
  table.Take();
  // A variant's bonus round enters the collect state again from the held end of the round.
  Manager::SetState(S::CollectWinnings);
  EXPECT_EQ(table.Take(), (Log{"PostDrawDetails", "CustomGameStateBegins CollectWinnings", "CustomGameStateEnds",
                               "GameStateBegins CollectWinnings", "TotalWinnings", "ResetPickedCards",
                               "SetJamButtonEnabled", "SetDealButtonDisabled", "onStateChanged CollectWinnings"}));
  EXPECT_EQ(table.backend.posts, 1);
  // The controller's late release of the replaced round end reaches nobody.
  table.controller->Continue();
  EXPECT_EQ(Manager::GetState(), S::CollectWinnings);
}

TEST(RoundMachineTest, RoundEndWaitsForTheScoreAnswer) {
  Table table;
  table.Open();
  table.PlayToCollect();
  table.Take();
  table.engine.Step();  // the collect state requests waiting-for-deal on the next frame
  EXPECT_EQ(table.Take(), (Log{"SetJamButtonDisabled", "SetDealButtonDisabled",
                               "CustomGameStateBegins WaitingForDeal", "CustomGameStateEnds", "PostDrawDetails",
                               "onStateChanged WaitingForDeal"}));
  EXPECT_TRUE(APIInterface::AwaitingScoreResponse());
  EXPECT_EQ(Manager::GetState(), S::Custom);
  EXPECT_EQ(Manager::GetPendingStateType(), S::WaitingForDeal);

  table.engine.Step(3);
  EXPECT_EQ(Manager::GetState(), S::Custom);

  APIInterface::FinishDrawDetailsUpdate();
  EXPECT_EQ(table.Take(), (Log{"EnableDealButton", "ActivateAllBetButtons", "GameStateBegins WaitingForDeal",
                               "ResetAnyBetButtonPressed", "EnableMoreGamesButtons", "EnablePickButton",
                               "TestBetButtons"}));
  EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
  EXPECT_EQ(Manager::GetPendingStateType(), S::None);
  EXPECT_EQ(table.backend.posts, 1);
}

TEST(RoundMachineTest, RoundEndIsPostedOnceWhenReplacedWhileTheAnswerIsAwaited) {
  Table table;
  table.Open();
  table.PlayToCollect();
  table.engine.Step();
  ASSERT_TRUE(APIInterface::AwaitingScoreResponse());
  ASSERT_EQ(Manager::GetPendingStateType(), S::WaitingForDeal);
  table.Take();
  // A variant's request while the round end waits for the score answer finishes that intercept a second time.
  Manager::SetState(S::CollectWinnings);
  EXPECT_EQ(table.backend.posts, 1);
  const Log log = table.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "EnableDealButton"), 0);
  EXPECT_EQ(Manager::GetState(), S::CollectWinnings);
}

TEST(RoundMachineTest, RoundEndHeldByTheControllerPostsWhenReleased) {
  Table table;
  table.Open();
  table.controller->hold = {S::WaitingForDeal};
  table.PlayToCollect();
  table.engine.Step();
  EXPECT_EQ(table.backend.posts, 0);
  EXPECT_EQ(Manager::GetPendingStateType(), S::WaitingForDeal);
  table.Take();
  table.controller->Continue();  // the variant's end-of-round feature is done
  EXPECT_EQ(table.Take(), (Log{"CustomGameStateEnds", "PostDrawDetails"}));
  EXPECT_EQ(Manager::GetState(), S::Custom);  // now held for the score answer
  APIInterface::FinishDrawDetailsUpdate();
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
}

TEST(RoundMachineTest, PostingConditions) {
  struct Case {
    const char* name;
    void (*spoil)(Table&);
  };
  const Case cases[] = {
      {"all hold", [](Table&) {}},
      {"no hub game frame", [](Table& t) { t.services.frame = false; }},
      {"training play", [](Table& t) { t.services.tracking = false; }},
      {"game frame offline", [](Table& t) { t.services.online = false; }},
      {"no connection", [](Table& t) { t.backend.connected = false; }},
      {"anonymous user", [](Table& t) { t.backend.user.accountLevel = ""; }},
      {"no valid session", [](Table& t) { t.backend.session = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    table.Open();
    c.spoil(table);
    table.PlayToCollect();
    table.engine.Step();
    const bool posts = std::string_view(c.name) == "all hold";
    EXPECT_EQ(table.backend.posts, posts ? 1 : 0);
    EXPECT_EQ(APIInterface::AwaitingScoreResponse(), posts);
    // Without a posting the bet buttons and Deal come back and waiting-for-deal begins at once.
    EXPECT_EQ(Manager::GetState(), posts ? S::Custom : S::WaitingForDeal);
    const Log log = table.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "EnableDealButton"), posts ? 0 : 1);
  }
}

TEST(RoundMachineTest, OnlyTheRoundEndPosts) {
  Table table;
  table.Open();
  table.services.frame = true;
  Manager::SetState(S::Dealing);
  Manager::SetState(S::Pause);
  Manager::SetState(S::CollectWinnings);
  Manager::SetState(S::Pause);  // a variant's detour: collect is left for another state
  Manager::SetState(S::WaitingForDeal);
  EXPECT_EQ(table.backend.posts, 0);
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
}

TEST(RoundMachineTest, CollectStateEndsOnTheFrameAfterItsMark) {
  Table table;
  table.backend.session = false;
  table.Open();
  // A round without a win: the total is announced and the roll-up ends inside the collect state's begin.
  MessengerMessage<T::TotalWinnings>::AddListener(
      {&table, [](const float&) { MessengerMessage<T::RollUpFinished>::Broadcast(0.0f); }});
  Manager::SetState(S::Dealing);
  Manager::SetState(S::WaitingForDraw);
  Manager::SetState(S::Drawing);
  Manager::SetState(S::CollectWinnings);
  ASSERT_EQ(Manager::GetState(), S::CollectWinnings);
  auto* collect = dynamic_cast<Poker::CollectWinningsGameState*>(Manager::GetCurrentState());
  ASSERT_NE(collect, nullptr);
  EXPECT_TRUE(collect->IsFinished());
  table.Take();
  table.engine.Step();
  const Log log = table.Take();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "SetJamButtonDisabled");
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);

  // A late roll-up end or jam finds no collect state listening.
  MessengerMessage<T::RollUpFinished>::Broadcast(0.0f);
  MessengerMessage<T::JamRollup>::Broadcast(true);
  table.engine.Step();
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
}

TEST(RoundMachineTest, JamEndsTheCollectState) {
  Table table;
  table.backend.session = false;
  table.Open();
  Manager::SetState(S::Dealing);
  Manager::SetState(S::CollectWinnings);
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetState(), S::CollectWinnings);  // no time limit of its own
  MessengerMessage<T::JamRollup>::Broadcast(true);
  EXPECT_EQ(Manager::GetState(), S::CollectWinnings);
  table.engine.Step();
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
}

TEST(RoundMachineTest, StatesDriveTheDealingSystem) {
  Table table;
  table.Open();
  Manager::SetState(S::Dealing);
  table.engine.Step(3);
  EXPECT_EQ(table.dealer->dealUpdates, 3);
  table.Take();
  Manager::SetState(S::WaitingForDraw);
  EXPECT_EQ(table.Take(), (Log{"FinishDealing", "CustomGameStateBegins WaitingForDraw", "CustomGameStateEnds",
                               "GameStateBegins WaitingForDraw", "onStateChanged WaitingForDraw"}));
  Manager::SetState(S::Drawing);
  EXPECT_EQ(table.Take(), (Log{"PeekDrawBegins", "CustomGameStateBegins Drawing", "CustomGameStateEnds",
                               "GameStateBegins Drawing", "BeginDrawing", "onStateChanged Drawing"}));
  Manager::SetState(S::CollectWinnings);
  EXPECT_EQ(table.Take(), (Log{"FinishDrawing", "CustomGameStateBegins CollectWinnings", "CustomGameStateEnds",
                               "GameStateBegins CollectWinnings", "TotalWinnings", "ResetPickedCards",
                               "SetJamButtonEnabled", "SetDealButtonDisabled", "onStateChanged CollectWinnings"}));
}

TEST(RoundMachineTest, WinSoundsAndDrawSkipsFollowTheState) {
  Table table;
  table.Open();
  EXPECT_TRUE(Manager::CanWePlayWinSounds());
  Manager::SkipNextDrawnCard();  // outside the drawing state: nothing
  Manager::SetState(S::Dealing);
  table.dealer->SetFinishing(/*instantly=*/true, /*early=*/false);
  EXPECT_FALSE(Manager::CanWePlayWinSounds());
  Manager::SetState(S::WaitingForDraw);
  EXPECT_TRUE(Manager::CanWePlayWinSounds());
  Manager::SetState(S::Drawing);
  EXPECT_TRUE(Manager::CanWePlayWinSounds());
  table.dealer->SetFinishing(false, true);
  EXPECT_FALSE(Manager::CanWePlayWinSounds());
}

TEST(RoundMachineTest, DeveloperAccountFillsTheTestRecord) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev);
    Table table;
    table.backend.user.dev = dev;
    table.backend.session = false;
    table.Open();
    table.dealer->gameWinnings = 15;
    table.hand0->Cards = {Poker::Card(0), Poker::Card(1), Poker::Card(2), Poker::Card(3), Poker::Card(4)};
    table.hand0->Cards[1]->Hold();
    table.hand0->Cards[3]->Hold();
    table.PlayToCollect();
    table.engine.Step();
    EXPECT_EQ(table.services.record, dev ? (Log{"OnDeal 10000", "OnDealt 5 True", "OnDrawn 2",
                                                "OnRollupComplete 15 10000"})
                                         : Log{});
  }
}

TEST(RoundMachineTest, NextSceneAcceptsItsFirstDealAfterLeavingMidRound) {
  Table table;
  table.Open("First");
  Manager::SetState(S::Dealing);
  ASSERT_EQ(Manager::GetPriorStateType(), S::Dealing);
  table.Open("Second");
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
  // As in the first game of the run: controllers tell the game's first waiting-for-deal by a prior type of None.
  EXPECT_EQ(Manager::GetPriorStateType(), S::None);
  Manager::SetState(S::Dealing);
  EXPECT_EQ(Manager::GetState(), S::Dealing);
}

TEST(RoundMachineTest, LeavingTheSceneMidCollectLeavesNoListener) {
  Table table;
  table.Open("First");
  Manager::SetState(S::Dealing);
  Manager::SetState(S::CollectWinnings);
  table.Open("Second");
  // The second scene's start-up is no end of the first scene's round: nothing is posted and the game is open.
  EXPECT_EQ(table.backend.posts, 0);
  EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
  table.Take();
  // Would reach the released collect state of the first scene if it still listened.
  MessengerMessage<T::RollUpFinished>::Broadcast(0.0f);
  MessengerMessage<T::JamRollup>::Broadcast(true);
  table.engine.Step();
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
  // A score answer for the first scene finds nothing pending.
  APIInterface::FinishDrawDetailsUpdate();
  EXPECT_EQ(Manager::GetState(), S::WaitingForDeal);
}

TEST(RoundMachineTest, RequestFromABeginListenerBeginsEachStateOnce) {
  Table table;
  table.Open();
  table.controller->hold = {S::Drawing};
  // A variant that moves straight on from waiting-for-draw as soon as it begins.
  Common::Core::PublicMessengerMessage<PublicMessengerMessageType::GameStateBegins>::AddListener(
      {&table, [](Poker::GameState* const& s) {
         if (s->GetState() == S::WaitingForDraw) Manager::SetState(S::Drawing);
       }});
  Manager::SetState(S::Dealing);
  table.Take();
  Manager::SetState(S::WaitingForDraw);
  EXPECT_EQ(Manager::GetState(), S::Custom);
  EXPECT_EQ(Manager::GetPendingStateType(), S::Drawing);  // the held request is not lost
  table.controller->Continue();
  EXPECT_EQ(Manager::GetState(), S::Drawing);
  const Log log = table.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "BeginDrawing"), 1);
}

}  // namespace
}  // namespace RoundTest
