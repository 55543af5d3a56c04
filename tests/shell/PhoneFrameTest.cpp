// The phone form of the older frame over a draw poker table ("InGameUI_PokerPhone"), and the phone panels: the
// notices through the alert panel, the paytables panel's reduced mode switch, the signed-in header's buttons, the
// my-score and about panels and the player panel's stars, achievements and game-scene rule.
#include <gtest/gtest.h>

#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuild.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "shell/InGameUIScene.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/mobile/MobileAboutPanel.h"
#include "shell/mobile/MobileAccountPanel.h"
#include "shell/mobile/MobileInGameUIManager.h"
#include "shell/mobile/MobileStats.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::AppUI::AlertPanel;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::AppUI::InGameUIManager;
using Common::Core::AppUI::InGameUIScene;
using Common::Mobile::Core::AppUI::MobileInGameUIManager;
using Manager = Poker::GameStateManagerBehaviour;

// Opens the whole phone frame over a table for each test. The test framework builds a new fixture
// object per test, so each one starts with its own ShellWorld.
class PhoneFrameTest : public ::testing::Test {
 protected:
  // The account, the connection and the replayed session are set before the frame opens, so the
  // frame finds them in place when it starts. The defaults give a signed-in player who is no
  // developer. A failed ASSERT_TRUE here ends only this helper; the calling test runs on.
  void Open(const std::string& level = "b", bool dev = false) {
    shell.SetUser(level, dev);
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
    ASSERT_TRUE(shell.OpenWithOlderFrame("Glendor_ROOT", InGameUIScene::kPhoneName));
    shell.engine.Step(2);
  }
  // Dereferences the instance unchecked, so call it only after Open() has put the phone frame up.
  MobileInGameUIManager& Frame() { return *MobileInGameUIManager::GetInstance(); }
  std::string Alert() const { return shell.engine.TextOf("AlertPanel/Panel/Frame/Status"); }

  ShellWorld shell;
};

// Presses the button three times: once during a hand, where it is refused with a notice and the
// menu mode stays Closed, then twice between hands, where it opens and closes the chooser.
TEST_F(PhoneFrameTest, ThePaytablesButtonDuringAHandOnlyShowsTheNoticeAndTwiceBetweenHandsOpensAndCloses) {
  Open();
  ASSERT_NE(MobileInGameUIManager::GetInstance(), nullptr);
  int closes = 0;
  using Common::Core::PublicMessenger;
  using Common::Core::PublicMessengerMessageType;
  // Listening starts before the first press, so a close message sent by the refused press would be
  // counted too.
  PublicMessenger<float>::AddListener(PublicMessengerMessageType::SollarinPaytableClose,
                                      Common::Core::PublicCallback<float>(&closes, [&closes](float) { ++closes; }));

  // BetMax alone starts the hand: no press of Deal follows before the state reaches
  // WaitingForDraw.
  ASSERT_TRUE(shell.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  Frame().OnPaytableButtonPressed();
  shell.engine.Step(2);
  EXPECT_TRUE(AlertPanel::Open());
  EXPECT_EQ(Alert(), InGameUIManager::kFinishHandNotice);
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Closed);
  AlertPanel::Instance()->CloseAlert();
  ASSERT_TRUE(shell.engine.Click("Table/Bar/Draw"));
  shell.engine.Step(2);
  // The hand may still be waiting after one press of Draw. The second press is made only in that
  // state, so it can't land on a hand that has already moved on.
  if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) {
    ASSERT_TRUE(shell.engine.Click("Table/Bar/Draw"));
  }
  // The hand has to be over before the next press, or the button would give the notice again
  // instead of opening the chooser.
  ASSERT_TRUE(shell.world.StepUntilReal([this] { return shell.WaitingForDeal(); }));

  const auto* chooser = Common::Core::UI::CustomPaysInterface::Instance();
  ASSERT_NE(chooser, nullptr);
  Frame().OnPaytableButtonPressed();
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Paytables);
  EXPECT_TRUE(chooser->panel->activeSelf());
  Frame().OnPaytableButtonPressed();
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Closed);
  EXPECT_FALSE(chooser->panel->activeSelf());
  // Of the three presses only the last may broadcast: refused 0, opening 0, closing 1.
  EXPECT_EQ(closes, 1);
}

// The phone player reaches the frame's modes by the header's buttons, as on the larger form: a signed-in player
// sees the paytables and training buttons and opens both by mouse.
TEST_F(PhoneFrameTest, TheHeadersButtonsShowForTheAccountAndOpenTheModesByMouse) {
  constexpr const char* kPaytables = "InGameUI/Frame/OverGame/Header/Member/Paytables";
  constexpr const char* kTraining = "InGameUI/Frame/OverGame/Header/Member/Training";
  Open("b", true);  // a developer: the training button shows on any table
  // Both buttons are checked before either is clicked, since the modes they open change what is on
  // the screen.
  for (const char* button : {kPaytables, kTraining}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(shell.engine.IsDrawn(button));
    EXPECT_TRUE(shell.TakesItsClick(button));
  }
  EXPECT_FALSE(shell.engine.IsDrawn("InGameUI/Frame/OverGame/Header/Anon/SignIn"));
  ASSERT_TRUE(shell.engine.Click(kPaytables));
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Paytables);
  Frame().OnPaytableButtonPressed();  // the chooser covers the column while it is open
  EXPECT_EQ(Frame().GetCurrentMenuMode(), InGameUIManager::MenuMode::Closed);
  ASSERT_TRUE(shell.engine.Click(kTraining));
  shell.engine.Step(2);
  EXPECT_EQ(Frame().GetGameMode(), InGameUIManager::GameMode::Training);
  // Read after the switch to training, so the comparison is between two training balances and not
  // between the tracked credits and the training ones.
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);  // training play runs on its own credits
}

// Starts connected, so the frame goes through the change to offline instead of opening in it.
TEST_F(PhoneFrameTest, LosingTheConnectionInTheFullAppSaysSoOnceAndPlaysOnOfflineCredits) {
  Open();
  shell.SetConnected(false);
  using Common::Core::MessengerMessage;
  using Common::Core::MessengerMessageType;
  // The connection is already cut when the message goes out, so code that asks for it while
  // handling the message gets the same answer.
  MessengerMessage<MessengerMessageType::InternetAccessible>::Broadcast(false);
  shell.engine.Advance(0.3);
  EXPECT_EQ(Frame().currentConnectionMode, InGameUIManager::ConnectionMode::Offline);
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_TRUE(AlertPanel::Open());
  EXPECT_EQ(Alert(), MobileInGameUIManager::kOfflineNotice);
}

TEST_F(PhoneFrameTest, TheTrainingButtonShowsForTheLightOrADeveloperAndThePaytablesButtonAlways) {
  struct Case {
    bool useStoplight;
    bool dev;
    bool training;
  };
  // The training button needs either flag: with neither it is hidden, with the developer flag or
  // the light alone it shows.
  const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  // One frame serves all the cases. Each case sets both flags again, so nothing carries over from
  // the one before.
  Open();
  for (const Case& c : cases) {
    // Changes a copy of the stored user and saves it back, so the other account details stay as
    // they were.
    Common::Core::API::UserDetailsResponse user = Common::Core::API::APIInterface::GetUser();
    user.dev = c.dev;
    Common::Core::API::Persistence::SetUserDetails(user);
    Frame().useStoplight = c.useStoplight;
    // Applies the new flags to the buttons; the checks below read the result of this call.
    Frame().SetSignedInUI();
    EXPECT_EQ(Frame().trainingButton->gameObject()->activeSelf(), c.training) << c.useStoplight << c.dev;
    EXPECT_TRUE(Frame().paytablesButton->gameObject()->activeSelf());
  }
}

// ---------------------------------------------------------------- the panels

class PhonePanelsTest : public ::testing::Test {
 protected:
  // No Open() here: these tests load small scenes that hold only the panels they check.
  ShellWorld shell;
};

TEST_F(PhonePanelsTest, PanelsOpenAndCloseWithTheirBackdropAndTheAboutPanelStartsClosed) {
  using namespace Common::Mobile::Core::UI;
  shell.engine.LoadScene("Panels", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    // The canvas stays inactive while the panels are added and their fields filled, and is
    // switched on last, so they wake with their objects already set.
    canvas->SetActive(false);
    auto* account = canvas->AddComponent<MobileAccountPanel>();
    account->panel = Engine::UI::NewRect(canvas, "Score", Engine::UI::Fill())->gameObject();
    account->raycastBlockPanel = Engine::UI::NewRect(canvas, "Block", Engine::UI::Fill())->gameObject();
    auto* about = canvas->AddComponent<MobileAboutPanel>();
    about->container = Engine::UI::NewRect(canvas, "About", Engine::UI::Fill())->gameObject();
    canvas->SetActive(true);
  });
  shell.engine.Step(2);
  MobileAccountPanel* account = MobileAccountPanel::Instance();
  ASSERT_NE(account, nullptr);
  // Nothing in the scene's builder hides these two objects; the panels close them when they start.
  EXPECT_FALSE(shell.engine.Find("Canvas/Score")->activeSelf());
  EXPECT_FALSE(shell.engine.Find("Canvas/About")->activeSelf());
  EXPECT_TRUE(shell.engine.log().Contains(MobileAccountPanel::kNoGlass));  // no artwork source in this scene
  account->Open();
  EXPECT_TRUE(shell.engine.Find("Canvas/Score")->activeSelf());
  // The backdrop is a sibling of the score panel, not its child, so Open() and Close() must switch
  // it separately.
  EXPECT_TRUE(shell.engine.Find("Canvas/Block")->activeSelf());
  account->Close();
  EXPECT_FALSE(shell.engine.Find("Canvas/Block")->activeSelf());
  MobileAboutPanel::Instance()->Open();
  EXPECT_TRUE(shell.engine.Find("Canvas/About")->activeSelf());
}

TEST_F(PhonePanelsTest, ThePlayerPanelShowsStarsAndAchievementsOnLoginAndTheScoreInGameScenesOnly) {
  using namespace Common::Mobile::Core::UI;
  EXPECT_FALSE(MobileStats::IsGameSceneIndex(1));  // the hub
  EXPECT_FALSE(MobileStats::IsGameSceneIndex(3));  // the memory flush
  EXPECT_TRUE(MobileStats::IsGameSceneIndex(4));
  EXPECT_TRUE(MobileStats::IsGameSceneIndex(-1));  // an addressed scene

  shell.SetUser("b");
  Common::Core::API::UserDetailsResponse user = Common::Core::API::APIInterface::GetUser();
  user.numberOfStars = 2;
  user.numberOfAchievements = 7;
  // Stored before the login is raised below, because the panel fills its texts and stars from the
  // user's details at that moment.
  Common::Core::API::Persistence::SetUserDetails(user);
  auto build = [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    canvas->SetActive(false);
    auto* stats = canvas->AddComponent<MobileStats>();
    stats->usernameText = Engine::UI::NewText(canvas, "Name", "", Engine::UI::At(0, 0, 200, 30));
    stats->dailyScoreText = Engine::UI::NewText(canvas, "Score", "", Engine::UI::At(0, 40, 200, 30));
    stats->achievementsText = Engine::UI::NewText(canvas, "Achievements", "", Engine::UI::At(0, 80, 200, 30));
    Engine::GameObject* row = Engine::UI::NewRect(canvas, "Stars", Engine::UI::At(0, 120, 200, 30))->gameObject();
    for (int i = 0; i < 3; ++i) {
      // Stars stand at x = 0, 40 and 80, each 30 wide, and join the list in that order, so index 0
      // is the leftmost.
      Engine::Button* star = Engine::UI::NewButton(row, "Star" + std::to_string(i), "ui_star", "", Engine::UI::At(i * 40.0f, 0, 30, 30));
      stats->stars.push_back(star->gameObject()->AddComponent<Poker::CoreButtonState>());
    }
    canvas->SetActive(true);
  };
  // Scene index 1 is not a game scene by the rule checked above, which is why the score is
  // expected hidden.
  shell.engine.LoadScene("Hub", build, 1);
  // The panel is found through its base interface's instance; the cast proves that the phone form
  // is the one registered.
  auto* stats = dynamic_cast<MobileStats*>(Common::Core::UI::UserInfoInterface::Instance());
  ASSERT_NE(stats, nullptr);
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_EQ(shell.engine.TextOf("Canvas/Achievements"), "Achievements: 7");
  // Two stars light indexes 0 and 1 (state 1) and leave index 2 unlit (state 0).
  EXPECT_EQ(stats->stars[0]->GetState(), 1);
  EXPECT_EQ(stats->stars[1]->GetState(), 1);
  EXPECT_EQ(stats->stars[2]->GetState(), 0);
  EXPECT_FALSE(shell.engine.Find("Canvas/Score")->activeSelf());  // the hub hides the day's score
  Common::Core::API::UserAPI::onLogout.Raise();
  EXPECT_EQ(shell.engine.TextOf("Canvas/Achievements"), "");
  // Logging out hides the row that holds the stars, so their own states don't matter until the
  // next login.
  EXPECT_FALSE(shell.engine.Find("Canvas/Stars")->activeSelf());
}

}  // namespace
