// The phone's side bar: rows instead of buttons, the account rows following the login and the in-game menu,
// the review row following the players-club data, and its guarded entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/UserAPI.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "hub/panels/MobileSideBarInterface.h"
#include "hub/panels/PanelServices.h"
#include "hub/panels/SideBarLayout.h"
#include "tests/hub/HubWorld.h"

namespace {

using Common::Mobile::Core::Sidebar::MobileSideBarInterface;
using Common::Mother::PanelServices;
using namespace Engine::UI;

class MobileSideBarTest : public ::testing::Test {
 protected:
  MobileSideBarTest() {
    Common::Core::API::APIInterface::SetBackend(&backend);
    engine.LoadScene("Phone", [this](Engine::Scene& scene) {
      Engine::GameObject* canvas = NewCanvas(scene, "Phone");
      auto* bar = canvas->AddComponent<MobileSideBarInterface>();
      bar->menuTransform = NewRect(canvas, "Menu", {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {400, 0}});
      bar->sideMenuAccessButton = NewButton(canvas, "MenuBtn", "ui_button_teal", "MENU", At(Anchor::TopLeft, 60, -30, 100, 48));
      bar->raycastBlockPanel = NewButton(canvas, "Blocker", "ui_white", "", Fill())->gameObject();
      bar->raycastBlockPanel->SetAsFirstSibling();
      Engine::GameObject* menu = bar->menuTransform->gameObject();
      auto row = [&](const char* name) {
        Engine::GameObject* r = NewRect(menu, std::string(name) + "Row", At(0, 0, 360, 56))->gameObject();
        return NewButton(r, name, "ui_button_blue", name, Fill());
      };
      bar->closeMenuButton = row("Close");
      bar->helpButton = row("Help");
      bar->settingsButton = row("Settings");
      bar->accountButton = row("Account");
      bar->themeButton = row("Theme");
      bar->logoutButton = row("Logout");
      bar->supportButton = row("Support");
      bar->reviewButton = row("Review");
      bar->backToMainMenuButton = row("Back");
      bar->testingPanelBtn = row("Testing");
      bar->aboutButton = row("About");
      bar->myScoreButton = row("MyScore");
    });
    engine.Step(2);
  }
  ~MobileSideBarTest() override { Common::Core::API::APIInterface::SetBackend(nullptr); }

  bool Row(const char* name) { return engine.Find(std::string("Phone/Menu/") + name + "Row")->activeSelf(); }

  Engine::Testing::Harness engine;
  HubTesting::StandInBackend backend;
};

TEST_F(MobileSideBarTest, AccountRowsFollowTheLoginTheGameFrameAndTheInGameMenu) {
  MobileSideBarInterface& bar = *MobileSideBarInterface::Instance();
  EXPECT_FALSE(Row("Account"));
  EXPECT_FALSE(Row("Logout"));
  EXPECT_TRUE(Row("Support"));
  EXPECT_FALSE(Row("About"));  // no about panel here
  EXPECT_TRUE(Row("Back"));    // no rewrite hub root here

  backend.user.qvid = 9;
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_TRUE(Row("Account"));
  EXPECT_TRUE(Row("Theme"));
  EXPECT_FALSE(Row("MyScore"));  // only with a game frame
  Common::Core::AppHooks::shell.CanChangeGameMode = []() -> std::optional<bool> { return true; };
  bar.CheckLoginType();
  EXPECT_TRUE(Row("MyScore"));
  bar.OnGameMenuOpened();
  EXPECT_FALSE(Row("Account"));
  EXPECT_FALSE(Row("MyScore"));
  EXPECT_TRUE(Row("Support"));
  bar.OnGameMenuClosed();
  EXPECT_TRUE(Row("Account"));
}

TEST_F(MobileSideBarTest, TheReviewRowWaitsForAPlayerWithoutFeedbackAndGuardedEntriesNeedTheirTargets) {
  using Common::Mother::Gamification::PlayersClubManager;
  Common::Mother::Gamification::ClubRecords::ClubData data;
  data.userData.emplace();
  data.userData->feedback = 0;
  PlayersClubManager::OnPlayersClubDataUpdated.Raise(data);
  EXPECT_TRUE(Row("Review"));
  data.userData->feedback = 1;
  PlayersClubManager::OnPlayersClubDataUpdated.Raise(data);
  EXPECT_FALSE(Row("Review"));

  MobileSideBarInterface& bar = *MobileSideBarInterface::Instance();
  bar.OpenMenu();
  bar.OnMyScorePressed();  // no account panel: nothing, the menu stays open
  EXPECT_TRUE(bar.IsOpen());
  int opened = 0;
  PanelServices::HasAboutPanel = [] { return true; };
  PanelServices::OpenAboutPanel = [&] { ++opened; };
  bar.OnAboutPressed();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(bar.IsOpen());  // closed at once
  bar.OpenMenu();
  bar.OnSettingsButtonPressed();  // no settings panel: nothing
  EXPECT_TRUE(bar.IsOpen());
}

// The phone's side bar as the app lays it out: each entry in a row of its own, so the rows it hides (here the
// account's, for a visitor) leave the others in the list; its ABOUT entry opens the phone frame's about panel by
// mouse.
TEST(MobileSideBarLayout, TheLaidOutBarHidesWholeRowsAndItsAboutEntryOpensThePanelByMouse) {
  Engine::Testing::Harness engine;
  HubTesting::StandInBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  bool opened = false;
  PanelServices::HasAboutPanel = [] { return true; };
  PanelServices::OpenAboutPanel = [&opened] { opened = true; };
  engine.LoadScene("Phone", [](Engine::Scene& scene) { Common::Mother::SideBarLayout::Build(scene, true); });
  engine.Step(2);
  MobileSideBarInterface* bar = MobileSideBarInterface::Instance();
  ASSERT_NE(bar, nullptr);
  bar->Reset();
  bar->OpenMenu();
  engine.Advance(0.6);
  bar->InternetAccessible(true);  // the online list
  EXPECT_FALSE(bar->myScoreButton->gameObject()->activeInHierarchy());  // a visitor has no score to show
  EXPECT_FALSE(bar->accountButton->gameObject()->activeInHierarchy());
  for (Engine::Button* shown : {bar->aboutButton.Get(), bar->supportButton.Get(), bar->settingsButton.Get()})
    EXPECT_TRUE(shown->gameObject()->activeInHierarchy()) << shown->gameObject()->Path();
  // The entries shown stand one row step apart, whichever of the two hid the ones between them (the side bar the
  // entry, as RATE THE APP between SUPPORT and SETTINGS; the phone's the row, as the visitor's THEME).
  EXPECT_FALSE(bar->reviewButton->gameObject()->activeSelf());
  EXPECT_TRUE(bar->reviewButton->gameObject()->parent()->activeSelf());
  engine.Step(2);
  std::vector<float> tops;
  for (const auto& row : bar->supportButton->gameObject()->parent()->parent()->children())
    for (const auto& entry : row->children())
      if (entry->activeInHierarchy() && entry->GetComponent<Engine::Button>() != nullptr)
        tops.push_back(Engine::RectTransform::On(*entry).ScreenRect().yMax());
  ASSERT_GE(tops.size(), 3u);
  for (size_t i = 2; i < tops.size(); ++i) EXPECT_NEAR(tops[i - 1] - tops[i], tops[0] - tops[1], 0.5f) << i;

  ASSERT_TRUE(engine.Click(bar->aboutButton->gameObject()->Path()));
  EXPECT_TRUE(opened);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}

// A game scene shows the desktop's side bar through its camera; the phone frame fits the game with that camera,
// so the phone's stays on the screen (seen through the fitted camera its menu came in squashed over the cards).
TEST(MobileSideBarLayout, InAGameSceneOnlyTheDesktopsBarIsSeenThroughTheCamera) {
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    Engine::Testing::Harness engine;
    Engine::Scene& scene = engine.LoadScene("Glendor_ROOT", [phone](Engine::Scene& built) {
      Engine::UI::NewCamera(built);
      Common::Mother::SideBarLayout::Build(built, phone);
    });
    engine.Step(2);
    auto* bar = Common::Core::AppUI::Sidebar::SideBarInterface::Instance();
    ASSERT_NE(bar, nullptr);
    bar->OnSceneLoaded(scene);
    EXPECT_EQ(bar->GetComponent<Engine::Canvas>()->renderMode,
              phone ? Engine::RenderMode::ScreenSpaceOverlay : Engine::RenderMode::WorldSpace);
  }
}

}  // namespace
