// The settings of the hub: the pop-up's two confirmed deletions, the side bar's settings panel with its alert-
// panel questions, the deletions carried across a hub load, the one-time purge, the e-mail door, the rows that
// follow the login, and a failed cache clear told to the player.
#include <gtest/gtest.h>

#include <string>

#include "backend/UserAPI.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "hub/panels/SettingsController.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/rewrite/Mother.h"
#include "tests/hub/HubWorld.h"

namespace {

using Common::Core::AppUI::AlertPanel;
using Common::Core::AppUI::SettingsInterface;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::Loader;

constexpr const char* kPopup = "PopupLoader/Content/Settings/Backdrop/Panel";
constexpr const char* kPanel = "SideBar/Settings/Container";

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    SettingsInterface::ClearDownloadCache() = [this] {
      ++clears;
      return clearSucceeds;
    };
    logout_ = Common::Core::API::UserAPI::onLogout.Add([this] { ++logouts; });
    world.Boot();
  }

  SettingsInterface& panel() { return *SettingsInterface::Instance(); }
  void OpenPopup() {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Settings, false, {});
    ASSERT_TRUE(world.engine.StepUntil([this] { return world.engine.Find(kPopup) != nullptr; }, 30));
    world.engine.Step(2);
  }
  // Answers the open alert as the player would, with its confirm or cancel button.
  void Answer(bool confirm) {
    const UserAlert::Shown* alert = world.Alert();
    ASSERT_NE(alert, nullptr);
    const auto answer = confirm ? alert->onConfirm : alert->onCancel;
    UserAlert::ForceClose();
    if (answer) answer();
    world.engine.Step(3);
  }
  void LoadTable() {
    Engine::SceneManager::Register("Table", -1, [](Engine::Scene& scene) {
      scene.CreateRoot("Alert")->AddComponent<AlertPanel>();
    });
    Engine::SceneManager::LoadScene("Table");
    world.engine.Step(3);
  }

  HubTesting::HubWorld world;
  int clears = 0;
  bool clearSucceeds = true;
  int logouts = 0;
  Engine::EventHandle logout_;
};

TEST_F(SettingsTest, ThePopUpDeletesTheGamesAfterTheQuestionAndSaysSoWhenItCannot) {
  clears = 0;
  OpenPopup();
  ASSERT_TRUE(world.engine.Click(std::string(kPopup) + "/DeleteGamesBtn"));
  EXPECT_EQ(world.Alert()->message, UserAlert::GetAlertDataForType(UserAlert::AlertType::ConfirmDeleteGames)->message);
  Answer(false);
  EXPECT_EQ(clears, 0);  // cancelled: nothing

  ASSERT_TRUE(world.engine.Click(std::string(kPopup) + "/DeleteGamesBtn"));
  Answer(true);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(UserAlert::Current(), nullptr);  // done without a word

  clearSucceeds = false;
  ASSERT_TRUE(world.engine.Click(std::string(kPopup) + "/DeleteGamesBtn"));
  Answer(true);
  const UserAlert::Shown* told = world.Alert();
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->message, SettingsInterface::kCacheClearFailedText);
}

TEST_F(SettingsTest, ThePopUpDeletesTheLocalDataThenSignsOut) {
  world.SignIn();
  Engine::Prefs::SetString("kept", "value");
  OpenPopup();
  ASSERT_TRUE(world.engine.Click(std::string(kPopup) + "/DeletePrefsBtn"));
  EXPECT_EQ(world.Alert()->message, UserAlert::GetAlertDataForType(UserAlert::AlertType::ConfirmDeleteData)->message);
  Answer(true);
  EXPECT_FALSE(Engine::Prefs::HasKey("kept"));
  EXPECT_EQ(logouts, 1);
  ASSERT_TRUE(world.engine.Click(std::string(kPopup) + "/CloseBtn"));
  world.engine.Step(2);
  EXPECT_EQ(world.engine.Find(kPopup), nullptr);
}

TEST_F(SettingsTest, ThePurgeRunsAtTheFirstHubLoadAndAgainAfterTheLocalDataWentAway) {
  EXPECT_EQ(clears, 1);  // the boot's hub load
  EXPECT_EQ(Engine::Prefs::GetInt(SettingsInterface::kPurgeKey), 1);
  LoadTable();
  world.ReturnToHub();
  EXPECT_EQ(clears, 1);
  Engine::Prefs::DeleteAll();
  LoadTable();
  world.ReturnToHub();
  EXPECT_EQ(clears, 2);
  EXPECT_EQ(Engine::Prefs::GetInt(SettingsInterface::kPurgeKey), 1);
}

TEST_F(SettingsTest, WithoutTheAlertPanelTheDeleteEntriesOnlyHideThePanel) {
  panel().SetActive(true);
  clears = 0;
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/Backdrop/Panel/Entries/DeleteGamesBtnRow/DeleteGamesBtn"));
  EXPECT_FALSE(SettingsInterface::IsOpen());
  AlertPanel::OnAlertConfirmed.Raise();  // nobody is listening for an answer
  EXPECT_EQ(clears, 0);
}

TEST_F(SettingsTest, InAGameTheDeletionsAskWithTheAlertPanelAndRunInTheHub) {
  world.SignIn();
  LoadTable();
  panel().SetActive(true);
  clears = 0;
  panel().DeleteGamesPressed();
  EXPECT_FALSE(SettingsInterface::IsOpen());
  AlertPanel::OnAlertCancelled.Raise();
  EXPECT_TRUE(SettingsInterface::IsOpen());
  AlertPanel::OnAlertConfirmed.Raise();  // the cancel took both subscriptions away
  EXPECT_EQ(clears, 0);

  panel().DeleteGamesPressed();
  AlertPanel::OnAlertConfirmed.Raise();
  EXPECT_TRUE(panel().deleteGamesOnLoadMother);
  ASSERT_TRUE(world.engine.StepUntil([this] { return world.HubReady(); }, 400));
  world.engine.Step(2);
  EXPECT_EQ(clears, 1);  // after the hub had loaded
  EXPECT_FALSE(panel().deleteGamesOnLoadMother);

  LoadTable();
  Engine::Prefs::SetString("kept", "value");
  panel().DeleteLocalSaveDataPressed();
  AlertPanel::OnAlertConfirmed.Raise();
  EXPECT_FALSE(Engine::Prefs::HasKey("kept"));
  EXPECT_EQ(logouts, 1);  // through the log-out that posts the players-club points first
  EXPECT_TRUE(world.engine.StepUntil([this] { return world.HubReady(); }, 400));
}

TEST_F(SettingsTest, TheEmailEntryInAGameOpensTheFormASecondAfterTheHubLoaded) {
  world.SignIn();
  LoadTable();
  panel().UpdateEmailPressed();
  ASSERT_TRUE(world.engine.StepUntil([this] { return world.HubReady(); }, 400));
  const std::string form = "Mother/" + world.engine.Find("Mother")->GetComponent<Common::Mother::Rewrite::Mother>()
                                           ->updateEmailInterface->name();
  EXPECT_FALSE(world.engine.Find(form) && world.engine.Find(form)->activeInHierarchy());
  world.engine.Advance(1.1);
  EXPECT_TRUE(world.engine.Find("Mother")->GetComponent<Common::Mother::Rewrite::Mother>()->updateEmailInterface->activeInHierarchy());
  EXPECT_FALSE(SettingsInterface::IsOpen());
}

// Once started (for a visitor here), the rows follow the login and logout events; a panel that starts for a
// signed-in player shows them from the start (tests/app/ThemeChooserTest).
TEST_F(SettingsTest, TheAccountRowsFollowTheLoginEvents) {
  world.backend.user.qvid = 42;  // logged in, but no login event since the panel started
  panel().SetActive(true);
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "/Backdrop/Panel/Entries/ThemeBtnRow")->activeSelf());
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "/Backdrop/Panel/Entries/UpdateEmailBtnRow")->activeSelf());
  world.SignIn();
  EXPECT_TRUE(world.engine.Find(std::string(kPanel) + "/Backdrop/Panel/Entries/ThemeBtnRow")->activeSelf());
  EXPECT_TRUE(world.engine.Find(std::string(kPanel) + "/Backdrop/Panel/Entries/ChangePhotoBtnRow")->activeSelf());
  world.SignOut();
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "/Backdrop/Panel/Entries/UpdateEmailBtnRow")->activeSelf());
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/Backdrop/Panel/CloseBtn"));
  EXPECT_FALSE(SettingsInterface::IsOpen());
}

}  // namespace
