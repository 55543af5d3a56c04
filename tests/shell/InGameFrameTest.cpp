// The older game frame (InGameUIManager) over a draw poker table opened with "InGameUI_Poker", played by mouse
// against the fake backend: the header for anonymous and signed-in players, tracked rounds counted and posted,
// training play on offline credits, the refused change and its notice, the deferred connection switch, full
// screen, the anonymous hand limit, the points cadence, the review prompt and the big hit with its JPEG picture.
#include <gtest/gtest.h>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/FirebaseDatabase.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "backend/UserDetailsResponse.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Screen.h"
#include "foundation/Messenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/alerts/UserAlert.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::AppUI::AlertPanel;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::AppUI::InGameUIManager;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::API::Endpoint;
using Common::Core::API::Persistence;
using Common::Core::API::PlayerPointsAPI;
using Manager = Poker::GameStateManagerBehaviour;
using Mode = InGameUIManager::GameMode;

constexpr const char* kTraining = "InGameUI/Frame/Header/Member/Training";
constexpr const char* kPaytables = "InGameUI/Frame/Header/Member/Paytables";
constexpr const char* kFullScreen = "InGameUI/Frame/Header/Member/FullScreen";
constexpr const char* kExit = "InGameUI/Frame/FullScreenExit";
constexpr const char* kNotice = "InGameUI/Frame/Header/FinishHand";

class InGameFrameTest : public ::testing::Test {
 protected:
  void Open(const std::string& level, bool connected = true, int screenTotal = 0, int screenHand = 0) {
    shell.SetUser(level);
    shell.SetConnected(connected);
    shell.ReplySession(5000, screenTotal, screenHand);
    ASSERT_TRUE(shell.OpenWithOlderFrame());
    if (connected && level != "a") {
      ASSERT_TRUE(shell.world.WaitForRequests(Endpoint::GameSession, 1));
    }
    shell.engine.Step(2);
  }
  InGameUIManager& Frame() { return *InGameUIManager::GetInstance(); }
  size_t Requests(Endpoint endpoint) const { return shell.world.backend.RequestsTo(endpoint).size(); }
  // Deals by mouse and stops while the hand waits for the draw.
  void DealOnly() {
    ASSERT_TRUE(shell.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  }
  void FinishHand() {
    ASSERT_TRUE(shell.engine.Click("Table/Bar/Draw"));
    shell.engine.Step(2);
    if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) {
      ASSERT_TRUE(shell.engine.Click("Table/Bar/Draw"));
    }
    ASSERT_TRUE(shell.world.StepUntilReal([this] { return shell.WaitingForDeal(); }));
  }

  ShellWorld shell;
};

TEST_F(InGameFrameTest, ASignedInPlayersTrackedRoundIsCountedButOnlyTheNewerFramesRoundsArePosted) {
  Open("b");
  EXPECT_TRUE(shell.engine.IsDrawn("InGameUI/Frame/Header/Member/Paytables"));
  EXPECT_FALSE(shell.engine.IsDrawn("InGameUI/Frame/Header/Anon/SignIn"));
  EXPECT_EQ(Frame().currentConnectionMode, InGameUIManager::ConnectionMode::Online);
  EXPECT_EQ(Frame().GetGameMode(), Mode::Tracking);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), 5000);

  ASSERT_TRUE(shell.PlayRound());
  // The round engine posts rounds of the newer frame only; this frame keeps the session's deal and bet.
  EXPECT_EQ(Requests(Endpoint::ScoreUpdate), 0u);
  EXPECT_EQ(Common::Core::API::GameAPI::totalBetOnRound, Manager::GetTotalBet());
  EXPECT_NE(Manager::GetCash(), 5000);  // the credits moved
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), 1);
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealtAsAnon(), 0);
}

TEST_F(InGameFrameTest, AnAnonymousPlayerGetsTheSignInButtonsNoSessionAndTheLimitAfterTheHundredthRound) {
  Open("a");
  EXPECT_TRUE(shell.engine.IsDrawn("InGameUI/Frame/Header/Member/Paytables"));  // a device account is logged in
  EXPECT_FALSE(shell.engine.IsDrawn(kFullScreen));
  EXPECT_EQ(Requests(Endpoint::GameSession), 0u);
  ASSERT_NE(AlertPanel::Instance(), nullptr);

  Engine::Prefs::SetInt(InGameUIManager::kTotalHandsAnonKey, 98);
  ASSERT_TRUE(shell.PlayRound());  // the 99th: nothing
  EXPECT_FALSE(AlertPanel::Open());
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealtAsAnon(), 99);
  ASSERT_TRUE(shell.PlayRound());  // the 100th: the sign-up alert once the game is idle, and the count starts again
  EXPECT_TRUE(AlertPanel::Open());
  EXPECT_EQ(shell.engine.TextOf("AlertPanel/Panel/Frame/Header"), "Please sign up");
  EXPECT_FALSE(Engine::Prefs::HasKey(InGameUIManager::kTotalHandsAnonKey));
}

TEST_F(InGameFrameTest, TrainingPlaysOnOfflineCreditsAndAChangeDuringAHandOnlyShowsTheNotice) {
  Open("b");
  ASSERT_TRUE(shell.engine.Click(kTraining));
  EXPECT_EQ(Frame().GetGameMode(), Mode::Training);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), Manager::kOfflineCredits);
  EXPECT_EQ(shell.engine.TextOf(std::string(kTraining) + "/Prefix"), InGameUIManager::kExitLabel);

  // The trainer's panel holds the header's place in training play: its exit is the way back.
  DealOnly();
  ASSERT_TRUE(shell.engine.Click(ShellWorld::kTrainerExit));  // refused mid-hand
  EXPECT_EQ(Frame().GetGameMode(), Mode::Training);
  EXPECT_EQ(shell.engine.TextOf(kNotice), InGameUIManager::kFinishHandNotice);
  EXPECT_TRUE(shell.engine.IsDrawn(kNotice));
  FinishHand();
  EXPECT_FALSE(shell.engine.IsDrawn(kNotice));  // the wait for the deal hides it at once
  EXPECT_EQ(Requests(Endpoint::ScoreUpdate), 0u);
  EXPECT_NE(Manager::GetCash(), Manager::kOfflineCredits);  // the credits moved

  ASSERT_TRUE(shell.engine.Click(ShellWorld::kTrainerExit));
  EXPECT_EQ(Frame().GetGameMode(), Mode::Tracking);
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(shell.engine.TextOf(std::string(kTraining) + "/Prefix"), "");
}

// The header and the trainer's panel share the table's left column under the pays panel, on every screen shape. In
// training play the column is the trainer's: nothing of the header lies on the panel, each of the panel's buttons
// takes its own click (the switch turns the advice off, the reset asks first), a refused exit shows the notice under
// the panel, and back in tracking play the header's buttons take their clicks again.
TEST(InGameFrameColumnTest, InTrainingPlayTheHeaderLeavesTheColumnToTheTrainer) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{1920, 1200}, Size{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ShellWorld world;
    Engine::Testing::Harness& engine = world.engine;
    Engine::Screen::SetSize(size.width, size.height);
    world.SetUser("b");
    world.SetConnected(false);
    ASSERT_TRUE(world.OpenWithOlderFrame());
    engine.Step(2);
    const auto headerKeepsOffThePanel = [&world] {
      world.ExpectTheTrainerHoldsTheColumn({"InGameUI/Frame/Header", "InGameUI/Frame/Header/Logo", kTraining, kPaytables,
                                            "InGameUI/Frame/Header/Member/ResetStats", kNotice});
    };
    const Engine::Rect headerInTracking = world.RectOf("InGameUI/Frame/Header");
    ASSERT_TRUE(world.TakesItsClick(kTraining));
    ASSERT_TRUE(engine.Click(kTraining));
    engine.Step(2);
    ASSERT_EQ(InGameUIManager::GetInstance()->GetGameMode(), Mode::Training);
    headerKeepsOffThePanel();

    ASSERT_TRUE(engine.Click(ShellWorld::kTrainerSwitch));
    EXPECT_EQ(engine.TextOf(ShellWorld::kTrainerSwitch), Common::Stoplight::StopLightInterfaceBehaviour::kEnableLabel);
    ASSERT_TRUE(engine.Click(ShellWorld::kTrainerSwitch));
    EXPECT_EQ(engine.TextOf(ShellWorld::kTrainerSwitch), Common::Stoplight::StopLightInterfaceBehaviour::kDisableLabel);
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    engine.Step(2);
    ASSERT_NE(Manager::GetState(), Poker::GameStateType::WaitingForDeal);
    ASSERT_TRUE(engine.Click(ShellWorld::kTrainerExit));
    EXPECT_TRUE(engine.IsDrawn(kNotice));
    headerKeepsOffThePanel();
    ASSERT_TRUE(world.FinishRound());
    ASSERT_TRUE(engine.Click(ShellWorld::kTrainerReset));
    EXPECT_TRUE(engine.StepUntil([] { return UserAlert::Current() != nullptr; }, 120));
    UserAlert::ForceClose();
    engine.Step(2);

    ASSERT_TRUE(engine.Click(ShellWorld::kTrainerExit));
    engine.Step(2);
    EXPECT_EQ(InGameUIManager::GetInstance()->GetGameMode(), Mode::Tracking);
    EXPECT_FALSE(engine.IsDrawn(ShellWorld::kTrainerPanel));
    for (const char* button : {kTraining, kPaytables, "InGameUI/Frame/Header/Logo"}) {
      SCOPED_TRACE(button);
      EXPECT_TRUE(world.TakesItsClick(button));
    }
    EXPECT_EQ(world.RectOf("InGameUI/Frame/Header").yMax(), headerInTracking.yMax());
  }
}

TEST_F(InGameFrameTest, TheNoticeHidesAfterFiveSecondsAndASecondRefusalStartsThemAgain) {
  Open("b");
  DealOnly();
  ASSERT_TRUE(shell.engine.Click(kPaytables));
  shell.engine.Advance(4);
  ASSERT_TRUE(shell.engine.Click(kPaytables));
  shell.engine.Advance(4);
  EXPECT_TRUE(shell.engine.IsDrawn(kNotice));
  shell.engine.Advance(1.5);
  EXPECT_FALSE(shell.engine.IsDrawn(kNotice));
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Closed);
}

TEST_F(InGameFrameTest, AConnectionChangeWaitsForTheDealAndARepeatChangesNothing) {
  Open("b");
  DealOnly();
  using Common::Core::MessengerMessage;
  using Common::Core::MessengerMessageType;
  MessengerMessage<MessengerMessageType::InternetAccessible>::Broadcast(false);
  MessengerMessage<MessengerMessageType::InternetAccessible>::Broadcast(false);  // the same value: nothing more
  shell.engine.Advance(0.5);
  EXPECT_EQ(Frame().currentConnectionMode, InGameUIManager::ConnectionMode::Online);  // not mid-hand
  shell.SetConnected(false);
  FinishHand();
  shell.engine.Advance(0.3);
  EXPECT_EQ(Frame().currentConnectionMode, InGameUIManager::ConnectionMode::Offline);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());

  const size_t sessions = Requests(Endpoint::GameSession);
  shell.SetConnected(true);
  MessengerMessage<MessengerMessageType::InternetAccessible>::Broadcast(true);
  shell.engine.Advance(0.3);
  EXPECT_EQ(Frame().currentConnectionMode, InGameUIManager::ConnectionMode::Online);
  ASSERT_TRUE(shell.world.WaitForRequests(Endpoint::GameSession, sessions + 1));
  Frame().SetOnlineGame();  // already online: no second session
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::GameSession), sessions + 1);
}

TEST_F(InGameFrameTest, FullScreenEntersOnceAndItsExitFadesAndLeaves) {
  Open("b");
  EXPECT_FALSE(shell.engine.IsDrawn(kFullScreen));  // a widescreen table fills the screen already
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->gameSize = static_cast<int>(InGameUIManager::GameSize::NonWidescreen);
  Frame().ResetUIElements();
  ASSERT_TRUE(shell.engine.IsDrawn(kFullScreen));
  int zoomIns = 0;
  using Common::Core::Messenger;
  using Common::Core::MessengerMessageType;
  Messenger<bool>::AddListener(MessengerMessageType::SollarinCameraZoomIn,
                               Common::Core::Callback<bool>(&zoomIns, [&zoomIns](bool) { ++zoomIns; }));
  ASSERT_TRUE(shell.engine.Click(kFullScreen));
  Frame().FullScreenModeButtonClicked();  // already full screen
  EXPECT_EQ(zoomIns, 1);
  EXPECT_TRUE(shell.engine.IsDrawn(kExit));
  shell.engine.Advance(4.5);  // 2 s, then 0.01 alpha a frame
  EXPECT_FALSE(shell.engine.IsDrawn(kExit));  // faded out
  Frame().OnInGameMenuClosed(0);  // closing the game chooser re-enters full screen
  EXPECT_EQ(zoomIns, 2);
  Frame().FullScreenExitClicked();
  shell.engine.Advance(0.6);
  EXPECT_FALSE(shell.engine.Find(kExit)->activeSelf());
  Frame().FullScreenExitClicked();  // not full screen: nothing
  EXPECT_FALSE(Frame().isFullScreen);
}

TEST_F(InGameFrameTest, PointsArePostedAtFivePendingDealsAndBonusFreeRoundsEarnAPoint) {
  Open("b");
  PlayerPointsAPI::SetMaxPlayerPoints(1000);
  auto* cloud = shell.engine.Find("APIInterface")->AddComponent<Common::Firebase::FirebaseDatabase>();
  cloud->userProfile.emplace();
  PlayerPointsAPI::AddToDealsSinceLastPost(5 - PlayerPointsAPI::GetDealsSinceLastPost());
  shell.world.backend.Reply(Endpoint::PlayerPointsUpdate, Common::Core::API::Testing::ScriptedReply::Status(500));
  const int points = PlayerPointsAPI::GetPointsSinceLastPost();

  ASSERT_TRUE(shell.PlayRound());  // 5 pending before this deal: the post is asked for, the cloud hears of 5
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PlayerPointsUpdate), 1u);
  EXPECT_EQ(cloud->userProfile->totalDeals, 5);
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), points + 1);
  ASSERT_TRUE(shell.PlayRound());  // the post failed: asked again, the cloud hears only of the new deal
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PlayerPointsUpdate), 2u);
  EXPECT_EQ(cloud->userProfile->totalDeals, 6);
}

TEST_F(InGameFrameTest, TheReviewPromptOpensOnTheCountedIdleAndNeverOnceThePlayerWasPrompted) {
  Open("b");
  Persistence::reviewPromptEnabled = true;
  Persistence::reviewPromptFrequency = 2;
  int shown = 0;
  bool prompted = false;
  InGameUIHooks::review.HasReviewed = [] { return false; };
  InGameUIHooks::review.HasPromptedForReview = [&prompted] { return prompted; };
  InGameUIHooks::review.Show = [&] { ++shown; prompted = true; };

  ASSERT_TRUE(shell.PlayRound());
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Frame().handsPlayedThisSession, 0);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(shell.PlayRound());
  EXPECT_EQ(shown, 1);  // the count goes on, the pop-up never opens again
  EXPECT_EQ(Frame().handsPlayedThisSession, 3);
}

TEST_F(InGameFrameTest, ABigHitIsPostedWithTheRoundsTotalAndAJpegOfThePlayArea) {
  // A per-hand threshold of 1 makes any winning hand a big hit; the round total threshold is out of reach.
  Open("b", true, /*screenTotal=*/1000000, /*screenHand=*/1);
  for (int round = 0; round < 40 && Requests(Endpoint::PostScreenshot) == 0; ++round) {
    ASSERT_TRUE(shell.PlayRound());
    shell.world.Settle();
  }
  ASSERT_EQ(Requests(Endpoint::PostScreenshot), 1u);
  auto* capture = Common::Mother::Universal::Game::CaptureScreenshot::GetInstance();
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->Screenshot.width(), 640);
  EXPECT_EQ(capture->Screenshot.height(), 400);  // the draw tables are widescreen
  const auto jpeg = Engine::Base64::Decode(capture->GetBase64Screenshot());
  ASSERT_TRUE(jpeg && jpeg->size() > 2);
  EXPECT_EQ((*jpeg)[0], 0xFF);
  EXPECT_EQ((*jpeg)[1], 0xD8);
  const std::string body = shell.world.backend.RequestsTo(Endpoint::PostScreenshot)[0].body;
  // The JPEG's own header ("JFIF") in Base64, as posted.
  EXPECT_NE(capture->GetBase64Screenshot().find("4AAQSkZJRg"), std::string::npos);
  EXPECT_NE(body.find("4AAQSkZJRg"), std::string::npos);
}

TEST_F(InGameFrameTest, AHandThatSitsTheRoundOutIsNoBigHit) {
  Open("b", true, /*screenTotal=*/1000000, /*screenHand=*/0);
  ASSERT_TRUE(shell.LoseALoneHandAfterACopysWin([] { Persistence::Session().screenHand = 1; }));
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PostScreenshot), 0u);
}

TEST_F(InGameFrameTest, TrainingIsNeverABigHit) {
  Open("b", true, /*screenTotal=*/1, /*screenHand=*/1);
  ASSERT_TRUE(shell.engine.Click(kTraining));
  for (int round = 0; round < 5; ++round) ASSERT_TRUE(shell.PlayRound());
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::PostScreenshot), 0u);
}

}  // namespace

namespace {

using namespace ShellTesting;
using Common::Core::AppUI::InGameUIManager;
using Manager = Poker::GameStateManagerBehaviour;

class InGameFrameAccountTest : public ::testing::Test {
 protected:
  ShellWorld shell;
};

TEST_F(InGameFrameAccountTest, SigningInDropsTheAnonymousCountAndAsksForASession) {
  shell.SetUser("a");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.OpenWithOlderFrame());
  Engine::Prefs::SetInt(InGameUIManager::kTotalHandsAnonKey, 40);
  const size_t sessions = shell.world.backend.RequestsTo(Common::Core::API::Endpoint::GameSession).size();
  shell.SetUser("b");
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_FALSE(Engine::Prefs::HasKey(InGameUIManager::kTotalHandsAnonKey));
  EXPECT_TRUE(InGameUIManager::GetInstance()->IsSignedInLevel());
  EXPECT_TRUE(shell.world.WaitForRequests(Common::Core::API::Endpoint::GameSession, sessions + 1));
}

TEST_F(InGameFrameAccountTest, ASalesStaffAccountPlaysADemonstrationInTrainingUnderItsOverlay) {
  shell.SetUser("b");
  Common::Core::API::UserDetailsResponse user = Common::Core::API::APIInterface::GetUser();
  user.orvix = 1;
  Common::Core::API::Persistence::SetUserDetails(user);
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.OpenWithOlderFrame());
  shell.engine.Step(10);  // the training starts 0.1 s after the overlay
  InGameUIManager& frame = *InGameUIManager::GetInstance();
  EXPECT_TRUE(shell.engine.IsDrawn("InGameUI/Frame/SalesDemo"));
  EXPECT_EQ(frame.GetGameMode(), InGameUIManager::GameMode::Training);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_NE(shell.engine.Find("InGameUI/Frame/SalesDemo/Logo"), nullptr);  // the logo moved onto it

  user.orvix = 0;
  Common::Core::API::Persistence::SetUserDetails(user);
  frame.UpdateLoginLevel(true);
  EXPECT_FALSE(shell.engine.IsDrawn("InGameUI/Frame/SalesDemo"));
  EXPECT_NE(shell.engine.Find("InGameUI/Frame/Header/Logo"), nullptr);  // and back
}

}  // namespace

namespace {

class InGameFramePanelsTest : public ::testing::Test {
 protected:
  ShellTesting::ShellWorld shell;
};

TEST_F(InGameFramePanelsTest, ThePaytablesButtonOpensTheChooserAndClosesItAgain) {
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.OpenWithOlderFrame());
  shell.engine.Step(2);
  const auto* chooser = Common::Core::UI::CustomPaysInterface::Instance();
  ASSERT_NE(chooser, nullptr);
  InGameUIManager& frame = *InGameUIManager::GetInstance();
  constexpr const char* kPaytables = "InGameUI/Frame/Header/Member/Paytables";

  ASSERT_TRUE(shell.engine.Click(kPaytables));
  EXPECT_EQ(frame.GetCurrentMenuMode(), InGameUIManager::MenuMode::Paytables);
  EXPECT_TRUE(chooser->panel->activeSelf());
  EXPECT_EQ(shell.engine.TextOf(std::string(kPaytables) + "/Prefix"), InGameUIManager::kExitLabel);
  frame.ClosePaytablesMode();  // what the chooser does after a choice
  EXPECT_EQ(frame.GetCurrentMenuMode(), InGameUIManager::MenuMode::Closed);
  EXPECT_FALSE(chooser->panel->activeSelf());
  EXPECT_EQ(shell.engine.TextOf(std::string(kPaytables) + "/Prefix"), "");
}

}  // namespace
