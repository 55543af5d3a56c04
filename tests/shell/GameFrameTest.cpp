// The game frame around a hub-launched draw poker game, played by mouse against the fake backend: the frame shows
// once the game is ready, tracked rounds are posted and count toward points, the review prompt and big hits,
// training play runs on offline credits, and an anonymous player is stopped past 100 hands.
#include <gtest/gtest.h>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/FirebaseDatabase.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/dohven/DohvenEventListener.h"
#include "poker/games/dohven/DohvenScenes.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/menu/GameMenu.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::API::APIInterface;
using Common::Core::API::Endpoint;
using Common::Core::API::GameAPI;
using Common::Core::API::Persistence;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::AppUI::Universal::UserAlert;
using Manager = Poker::GameStateManagerBehaviour;
using PlayMode = GameUIController::PlayMode;

class GameFrameTest : public ::testing::Test {
 protected:
  void SignedInOnline(int screenTotal = 0, int screenHand = 0) {
    shell.SetUser("b");
    shell.SetConnected(true);
    shell.ReplySession(5000, screenTotal, screenHand);
    ASSERT_TRUE(shell.Launch());
    ASSERT_TRUE(shell.world.WaitForRequests(Endpoint::GameSession, 1));
  }
  size_t Requests(Endpoint endpoint) const { return shell.world.backend.RequestsTo(endpoint).size(); }

  ShellWorld shell;
};

TEST_F(GameFrameTest, ATrackedRoundIsPostedOnTheSessionCredits) {
  SignedInOnline();
  EXPECT_EQ(GameUIController::ActiveGame, Common::Core::Game::QVGlendorDraw);
  EXPECT_EQ(GameUIController::GameID, ShellWorld::kGlendorId);
  EXPECT_TRUE(GameUIController::IsOnlineMode);
  EXPECT_EQ(GameUIController::CurrentPlayMode, PlayMode::Tracking);
  ASSERT_EQ(Requests(Endpoint::GameSession), 1u);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), 5000);
  EXPECT_EQ(shell.engine.TextOf("GameFrame/Footer/GameMode/Label"), "Enter Training Mode");

  ASSERT_TRUE(shell.PlayRound());
  ASSERT_EQ(Requests(Endpoint::ScoreUpdate), 1u);
  EXPECT_NE(shell.world.backend.RequestsTo(Endpoint::ScoreUpdate)[0].body.find("31"), std::string::npos);  // session
  EXPECT_EQ(Manager::GetCash(), 4990);  // the bankroll of the answer
  EXPECT_EQ(Engine::Prefs::GetInt(GameUIController::kTotalHandsKey, 0), 1);
  EXPECT_EQ(Engine::Prefs::GetInt(GameUIController::kTotalHandsAnonKey, 0), 0);
}

// Closing the chooser shows the game again, and the game keeps the session it holds: one session a load, so the
// count no longer hangs on whether the first answer came before the load's own showing. A second session (the
// backend would give session 32 at deal 90) would post the next round on it.
TEST_F(GameFrameTest, ClosingTheChooserKeepsTheSessionOfTheLoad) {
  SignedInOnline();
  shell.world.backend.Reply(Endpoint::GameSession,
                            ScriptedReply::Json(R"({"success":true,"sessionid":32,"dealnum":90,"credits":"5000"})"));
  ASSERT_TRUE(shell.engine.Click("Table/Top/Games"));
  ASSERT_TRUE(shell.engine.StepUntil([] { return Common::Core::UI::GameMenu::GetInstance()->IsOpen(); }, 10));
  ASSERT_TRUE(shell.engine.Click("GameMenu/Panel/Return"));
  ASSERT_TRUE(shell.world.StepUntilReal([this] { return shell.Frame()->Enabled() && shell.WaitingForDeal(); }));
  shell.engine.Step(3);
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::GameSession), 1u);

  ASSERT_TRUE(shell.PlayRound());
  const auto posts = shell.world.backend.RequestsTo(Endpoint::ScoreUpdate);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].body.find("sessionid=31&"), std::string::npos) << posts[0].body;
  EXPECT_NE(posts[0].body.find("handid=5&"), std::string::npos) << posts[0].body;
}

TEST_F(GameFrameTest, TrainingPlayRunsOnOfflineCreditsAndIsNeverPosted) {
  SignedInOnline(/*screenTotal=*/1, /*screenHand=*/1);
  GameUIController* frame = shell.Frame();
  ASSERT_EQ(frame->ToggleTrainingMode(), PlayMode::Training);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), Manager::kOfflineCredits);
  // The play mode swaps the header's label (faded with the profile while the trainer holds the column).
  EXPECT_TRUE(shell.engine.Find("GameFrame/Header/Profile/Training")->activeSelf());
  EXPECT_FALSE(shell.engine.Find("GameFrame/Header/Profile/Tracking")->activeSelf());
  EXPECT_EQ(shell.engine.TextOf("GameFrame/Footer/GameMode/Label"), "Enter Training Mode");  // the frame alone

  const int review = frame->handsPlayedThisSession;
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_EQ(Requests(Endpoint::ScoreUpdate), 0u);
  EXPECT_EQ(Requests(Endpoint::PostScreenshot), 0u);  // no big hit in training, whatever the win
  EXPECT_EQ(frame->handsPlayedThisSession, review);  // nor a review count
  EXPECT_NE(Manager::GetCash(), Manager::kOfflineCredits);  // the credits moved

  ASSERT_EQ(frame->ToggleTrainingMode(), PlayMode::Tracking);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
}

// The game-mode button is the way into training play. Where the game's stored advice setting allows it, it shows at
// launch and stays through the rounds and the user record's refreshes after them (the app back in front asks for
// the record), which decide the options again; where the setting refuses it, it never shows.
TEST(GameFrameTrainingButtonTest, KeepsToTheStoredSettingThroughTwoRounds) {
  for (const int stored : {1, 0}) {
    SCOPED_TRACE(stored == 1 ? "allowed" : "refused");
    ShellWorld world;
    Persistence::SetStoplightStatusForGame(ShellWorld::kGlendorId, stored);
    world.SetUser("b");
    world.SetConnected(true);
    world.ReplySession(5000, 0, 0);
    world.world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(Common::Core::API::Testing::AccountWorld::UserReply(7)));
    ASSERT_TRUE(world.Launch());
    EXPECT_EQ(world.TakesItsClick("GameFrame/Footer/GameMode"), stored == 1) << "at launch";
    for (int round = 1; round <= 2; ++round) {
      ASSERT_TRUE(world.PlayRound());
      const size_t asked = world.world.backend.RequestsTo(Endpoint::UserDetails).size();
      Engine::Application::NotifyPause(true);
      Engine::Application::NotifyPause(false);
      world.world.Settle();
      ASSERT_EQ(world.world.backend.RequestsTo(Endpoint::UserDetails).size(), asked + 1);
      EXPECT_EQ(world.TakesItsClick("GameFrame/Footer/GameMode"), stored == 1) << "after round " << round;
    }
    if (stored == 1) {
      ASSERT_TRUE(world.engine.Click("GameFrame/Footer/GameMode"));
      EXPECT_EQ(GameUIController::CurrentPlayMode, PlayMode::Training);
    }
  }
}

// Below the full bet the trainer asks for Bet Max over its small cards: from the moment training starts the
// panel's dark cover lies between the cards and the words, as in the older frame.
TEST_F(GameFrameTest, BelowTheFullBetTheTrainersNagStandsOnItsCover) {
  SignedInOnline();
  ASSERT_EQ(shell.Frame()->ToggleTrainingMode(), PlayMode::Training);
  shell.engine.Step(2);
  EXPECT_TRUE(shell.engine.IsDrawn("Table/Trainer/Body/Window/BetMaxNag"));
  EXPECT_TRUE(shell.engine.IsDrawn("Table/Trainer/Body/Cover"));
}

TEST_F(GameFrameTest, TheTrainersExitButtonEndsTrainingPlayBetweenHandsOnly) {
  SignedInOnline();
  ASSERT_EQ(shell.Frame()->ToggleTrainingMode(), PlayMode::Training);

  // Between hands the panel's own exit ends training, as the frame's mode button does.
  ASSERT_TRUE(shell.engine.Click("Table/Trainer/Exit"));
  EXPECT_EQ(GameUIController::CurrentPlayMode, PlayMode::Tracking);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(shell.engine.TextOf("GameFrame/Footer/GameMode/Label"), "Enter Training Mode");

  // During a hand it is refused with the finish-hand notice.
  ASSERT_EQ(shell.Frame()->ToggleTrainingMode(), PlayMode::Training);
  ASSERT_TRUE(shell.engine.Click("Table/Bar/BetMax"));
  shell.engine.Step(2);
  ASSERT_NE(Manager::GetState(), Poker::GameStateType::WaitingForDeal);
  ASSERT_TRUE(shell.engine.Click("Table/Trainer/Exit"));
  EXPECT_EQ(GameUIController::CurrentPlayMode, PlayMode::Training);
  EXPECT_TRUE(shell.engine.IsDrawn("GameFrame/Header/FinishHand"));
}

// The frame's header and options and the trainer's panel share the table's left column under the pays panel. In
// training play the column is the trainer's: nothing the frame draws lies on the panel, every button of the panel
// takes its own click, the panel's exit leads back, and in tracking play the frame's buttons are there again.
TEST_F(GameFrameTest, InTrainingPlayTheFrameLeavesTheColumnToTheTrainer) {
  const auto frameKeepsOffThePanel = [](const ShellWorld& world) {
    world.ExpectTheTrainerHoldsTheColumn({"GameFrame/Header/Profile", "GameFrame/Header/FinishHand",
                                          "GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables",
                                          "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp",
                                          "GameFrame/Footer/Leaderboard", "GameFrame/Footer/Menu"});
  };
  using Common::Core::AppUI::InGameUIHooks;
  bool menuHeld = false;
  int sideMenuOpened = 0;
  for (const char* account : {"a", "b"}) {  // a visitor (sign-in row shown) and a signed-in player
    SCOPED_TRACE(account);
    ShellWorld world;
    InGameUIHooks::panels.FrameHoldsMenuButton = [&menuHeld](bool held) { menuHeld = held; };
    InGameUIHooks::panels.OpenSideMenu = [&sideMenuOpened] { ++sideMenuOpened; };
    Engine::Testing::Harness& engine = world.engine;
    world.SetUser(account);
    world.SetConnected(true);
    world.ReplySession(5000, 0, 0);
    ASSERT_TRUE(world.Launch());
    const Engine::Rect headerInTracking = world.RectOf("GameFrame/Header");
    ASSERT_EQ(world.Frame()->ToggleTrainingMode(), PlayMode::Training);
    engine.Step(2);
    ASSERT_TRUE(engine.IsDrawn("Table/Trainer/Back"));
    frameKeepsOffThePanel(world);
    EXPECT_TRUE(engine.IsDrawn("Table/Trainer/Exit"));

    // A refused exit during a hand: the notice shows, under the panel.
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    engine.Step(2);
    ASSERT_NE(Manager::GetState(), Poker::GameStateType::WaitingForDeal);
    ASSERT_TRUE(engine.Click("Table/Trainer/Exit"));
    EXPECT_TRUE(engine.IsDrawn("GameFrame/Header/FinishHand"));
    frameKeepsOffThePanel(world);
    ASSERT_TRUE(world.FinishRound());

    // Between hands the panel's exit leads back, and the column is the frame's again.
    ASSERT_TRUE(engine.Click("Table/Trainer/Exit"));
    engine.Step(2);
    EXPECT_EQ(GameUIController::CurrentPlayMode, PlayMode::Tracking);
    EXPECT_FALSE(engine.IsDrawn("Table/Trainer/Back"));
    EXPECT_TRUE(engine.IsDrawn("GameFrame/Header/Profile/Tracking"));
    EXPECT_TRUE(world.TakesItsClick("GameFrame/Footer/Paytables"));
    EXPECT_EQ(world.TakesItsClick("GameFrame/Footer/SignUp"), std::string(account) == "a");
    EXPECT_EQ(world.RectOf("GameFrame/Header").yMax(), headerInTracking.yMax());  // back at the column's top

    // The side menu's MORE closes the last row, beside the sign-in buttons or LEADERBOARD, and opens the side menu;
    // while the column holds it the side bar's own button stays hidden.
    ASSERT_TRUE(world.TakesItsClick("GameFrame/Footer/Menu"));
    for (const char* beside : {"GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp", "GameFrame/Footer/Leaderboard"})
      EXPECT_FALSE(world.RectOf("GameFrame/Footer/Menu").Overlaps(world.RectOf(beside))) << beside;
    EXPECT_TRUE(menuHeld);
    ASSERT_TRUE(engine.Click("GameFrame/Footer/Menu"));
    EXPECT_EQ(sideMenuOpened, 1);
    sideMenuOpened = 0;

    // The sign-in row is a signed-in player's LEADERBOARD, which opens the strip's window over the table.
    const bool signedIn = std::string(account) == "b";
    EXPECT_EQ(world.TakesItsClick("GameFrame/Footer/Leaderboard"), signedIn);
    if (!signedIn) continue;
    EXPECT_FALSE(world.RectOf("GameFrame/Footer/Leaderboard").Overlaps(world.RectOf("GameFrame/Footer/Paytables")));
    ASSERT_TRUE(engine.Click("GameFrame/Footer/Leaderboard"));
    EXPECT_TRUE(engine.IsDrawn("GameFrame/Windows/LeaderboardWindow/Title"));
    EXPECT_FALSE(world.TakesItsClick("Table/Bar/Deal"));  // the window's backdrop covers the table
    ASSERT_TRUE(engine.Click("GameFrame/Windows/LeaderboardWindow/Close"));
    EXPECT_FALSE(engine.IsDrawn("GameFrame/Windows/LeaderboardWindow"));
    EXPECT_TRUE(world.TakesItsClick("Table/Bar/Deal"));
  }
}

// A table that adds its own parts beside the draw table's keeps them off the frame's column, off the trainer's
// panel that takes the column in training play, and off its own hands and panels, on every screen shape: Halvory's
// multiplier plate and its bet notice, on both tables that carry them.
TEST(GameFrameLayoutTest, HalvorysMultiplierAndNoticeKeepOffTheFrameAndTheTable) {
  const auto registerScenes = [] {
    Games::Poker::Halvory::RegisterScenes();
    Games::Poker::Tessaly::RegisterScenes();
    Games::Poker::Dohven::RegisterScenes();
  };
  // The three-hand tables and the twenty-five-hand one that carry the same feature.
  const auto check = [](ShellWorld& world, Common::Core::Game game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_EQ(engine.TextOf("Table/Halvory/Centre"), game == Common::Core::Game::Dohven
                                                         ? Games::Poker::Dohven::DohvenEventListener::kBetPrompt
                                                         : "Bet 6 per hand to play the multiplier!");
    const auto keepsClear = [&](const char* mode) {
      SCOPED_TRACE(mode);
      std::vector<std::string> others = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand",
                                         "GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables",
                                         "GameFrame/Footer/SignIn",  "GameFrame/Footer/SignUp",
                                         "GameFrame/Footer/Leaderboard", "GameFrame/Footer/Closed/Open",
                                         ShellWorld::kTrainerPanel,
                                         "Table/Pays",               "Table/Guides",
                                         "Table/Top",                "Table/Bar",
                                         "Table/GameOver"};
      for (const auto& hand : engine.Find("Table/Hands")->children())
        for (const auto& part : hand->children()) others.push_back(part->Path());
      for (const char* feature : {"Table/Halvory/Plate", "Table/Halvory/Spot/X", "Table/Halvory/Centre"}) {
        ASSERT_TRUE(engine.IsDrawn(feature)) << feature;
        const Engine::Rect rect = world.RectOf(feature);
        EXPECT_TRUE(rect.xMin() >= 0 && rect.yMin() >= 0 && rect.xMax() <= size.width && rect.yMax() <= size.height)
            << feature;
        for (const std::string& other : others) {
          if (engine.Find(other) == nullptr || !engine.IsDrawn(other)) continue;
          EXPECT_FALSE(rect.Overlaps(world.RectOf(other))) << feature << " on " << other;
        }
      }
    };
    keepsClear("tracking");
    ASSERT_EQ(world.Frame()->ToggleTrainingMode(), PlayMode::Training);
    engine.Step(2);
    EXPECT_EQ(engine.IsDrawn(ShellWorld::kTrainerPanel), game != Common::Core::Game::Halvory25);
    keepsClear("training");
  };
  ShellWorld::ForEachFramedLaunch(
      {Common::Core::Game::Halvory3510, Common::Core::Game::Halvory25, Common::Core::Game::Dohven}, registerScenes, check);
}

TEST_F(GameFrameTest, AChangeDuringAHandIsRefusedWithTheNotice) {
  SignedInOnline();
  ASSERT_TRUE(shell.engine.Click("Table/Bar/BetMax"));
  shell.engine.Step(2);
  ASSERT_NE(Manager::GetState(), Poker::GameStateType::WaitingForDeal);
  EXPECT_EQ(shell.Frame()->ToggleTrainingMode(), PlayMode::Tracking);
  EXPECT_TRUE(shell.engine.IsDrawn("GameFrame/Header/FinishHand"));
  EXPECT_FALSE(shell.engine.IsDrawn("GameFrame/Header/Profile"));
}

TEST_F(GameFrameTest, TheAnonymousLimitStopsTheHundredAndFirstHand) {
  struct Case {
    int before;  // anonymous hands counted before the round
    bool alert;
  };
  for (const Case c : {Case{98, false}, Case{99, false}, Case{100, true}}) {
    SCOPED_TRACE(c.before);
    ShellWorld world;
    world.SetUser("a");
    world.SetConnected(true);
    world.ReplySession(5000, 0, 0);
    ASSERT_TRUE(world.Launch());
    Engine::Prefs::SetInt(GameUIController::kTotalHandsAnonKey, c.before);
    ASSERT_TRUE(world.PlayRound());
    world.engine.Step(3);
    EXPECT_EQ(UserAlert::IsOpen(), c.alert);
    if (c.alert) {
      EXPECT_EQ(UserAlert::Current()->heading, "Max Hands Reached");
      EXPECT_EQ(UserAlert::Current()->message,
                "You have played 100 without being signed in. Please sign in or register a new account.");
      EXPECT_FALSE(Engine::Prefs::HasKey(GameUIController::kTotalHandsAnonKey));
    } else {
      EXPECT_EQ(Engine::Prefs::GetInt(GameUIController::kTotalHandsAnonKey, 0), c.before + 1);
    }
  }
}

TEST_F(GameFrameTest, PointsArePostedEveryFifthDealAndTheCloudCountsEachDealOnce) {
  SignedInOnline();
  PlayerPointsAPI::SetMaxPlayerPoints(1000);
  auto* cloud = shell.engine.Find("APIInterface")->AddComponent<Common::Firebase::FirebaseDatabase>();
  cloud->userProfile.emplace();
  PlayerPointsAPI::AddToDealsSinceLastPost(4 - PlayerPointsAPI::GetDealsSinceLastPost());
  shell.world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Status(500));

  ASSERT_TRUE(shell.PlayRound());  // 4 counted before this deal: nothing posted
  EXPECT_EQ(Requests(Endpoint::PlayerPointsUpdate), 0u);
  EXPECT_EQ(cloud->userProfile->totalDeals, 0);

  ASSERT_TRUE(shell.PlayRound());  // 5 before it: posted, and the cloud hears of 5 deals
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PlayerPointsUpdate), 1u);
  EXPECT_EQ(cloud->userProfile->totalDeals, 5);

  ASSERT_TRUE(shell.PlayRound());  // the post failed: posted again, and only the one new deal reaches the cloud
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PlayerPointsUpdate), 2u);
  EXPECT_EQ(cloud->userProfile->totalDeals, 6);
}

TEST_F(GameFrameTest, ABigHitPostsTheRoundsTotalWin) {
  // A per-hand threshold of 1 makes any winning hand a big hit; a total threshold out of reach leaves it to that.
  SignedInOnline(/*screenTotal=*/1000000, /*screenHand=*/1);
  for (int round = 0; round < 40 && Requests(Endpoint::PostScreenshot) == 0; ++round) {
    ASSERT_TRUE(shell.PlayRound());
    shell.world.Settle();
  }
  ASSERT_EQ(Requests(Endpoint::PostScreenshot), 1u);
  const std::string body = shell.world.backend.RequestsTo(Endpoint::PostScreenshot)[0].body;
  EXPECT_NE(body.find(std::to_string(ShellWorld::kGlendorId)), std::string::npos);
}

// A copy that sits a round out is no big hit of that round: the pay it won in an earlier round is not this
// round's, so a round that hand 0 plays alone and loses posts nothing.
TEST_F(GameFrameTest, AHandThatSitsTheRoundOutIsNoBigHit) {
  SignedInOnline(/*screenTotal=*/1000000, /*screenHand=*/0);
  ASSERT_TRUE(shell.LoseALoneHandAfterACopysWin([] { Persistence::Session().screenHand = 1; }));
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PostScreenshot), 0u);
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetGameWinnings(false), 0);
}

TEST_F(GameFrameTest, TheReviewPromptOpensOnTheHundredthTrackedHand) {
  for (const bool askedBefore : {false, true}) {
    SCOPED_TRACE(askedBefore);
    ShellWorld world;
    world.SetUser("b");
    world.SetConnected(true);
    world.ReplySession(5000, 1000000, 0);
    ASSERT_TRUE(world.Launch());
    if (askedBefore) Engine::Prefs::SetInt(GameUIController::kReviewPromptedKey, 1);
    world.Frame()->handsPlayedThisSession = 99;
    ASSERT_TRUE(world.PlayRound());
    world.engine.Step(3);
    EXPECT_EQ(world.Frame()->handsPlayedThisSession, askedBefore ? 99 : 0);
    EXPECT_EQ(world.engine.log().Contains(Engine::LogLevel::Error, "Reference not found for type Review"), !askedBefore);
  }
}

TEST_F(GameFrameTest, LosingTheConnectionSwitchesToOfflineCreditsAndBack) {
  SignedInOnline();
  shell.SetConnected(false);
  Common::Core::API::Connection::onNetworkStateChange.Raise(false);
  EXPECT_FALSE(GameUIController::IsOnlineMode);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  shell.SetConnected(true);
  Common::Core::API::Connection::onNetworkStateChange.Raise(true);
  ASSERT_TRUE(shell.world.WaitForRequests(Endpoint::GameSession, 2));  // a new session for the signed-in player
  EXPECT_TRUE(GameUIController::IsOnlineMode);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
}

}  // namespace
