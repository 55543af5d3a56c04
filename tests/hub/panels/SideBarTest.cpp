// The side bar in the real hub: one instance for the run, the slide in and out over the blocker, the menu
// button following the game screens, the camera zoom and the loading screen, the entries that follow the
// account and the backend's settings, the finish-hand rule in a game, and the sales edition switching it off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/Loader.h"
#include "engine/ui/Image.h"
#include "hub/panels/PanelPreviews.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/SideBarInterface.h"
#include "hub/panels/SideBarLayout.h"
#include "hub/rewrite/Mother.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/menu/GameMenu.h"
#include "tests/hub/HubWorld.h"

namespace {

using Common::Core::AppUI::SettingsInterface;
using Common::Core::AppUI::Sidebar::SideBarInterface;
using Common::Core::Messenger;
using Common::Core::MessengerMessageType;

constexpr const char* kButton = "SideBar/SideMenuBtn";
constexpr const char* kEntries = "SideBar/Menu/OnlineContent/Scroll/Viewport/Content";

class SideBarTest : public ::testing::Test {
 protected:
  SideBarTest() { world.Boot(); }

  SideBarInterface& bar() { return *SideBarInterface::Instance(); }
  float PanelX() { return bar().menuTransform->anchoredPosition().x; }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = world.engine.Find(path);
    return object && object->activeInHierarchy();
  }
  bool EntryShown(const char* name) { return Shown(std::string(kEntries) + "/" + name); }
  void OpenMenu() {
    ASSERT_TRUE(world.engine.Click(kButton));
    world.engine.Advance(0.4);
  }
  // A cover of the table lies over the menu button: a press at its centre lands on the cover and opens no menu.
  void ExpectTheButtonCoveredBy(const std::string& cover) {
    const Engine::GameObject* hit = world.engine.ObjectAt(world.engine.ScreenCenterOf(kButton));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->Path().starts_with(cover)) << hit->Path();
    Common::Core::AppHooks::shell.CanChangeGameMode = []() -> std::optional<bool> { return true; };
    world.engine.Click(kButton);
    world.engine.Advance(0.4);
    EXPECT_FALSE(bar().IsOpen());
  }

  HubTesting::HubWorld world;
};

// The panel previews show the hub as a player meets it: the menu button stays where the hub has it (a preview
// is not the hub by name, and a game's place put the button on the hub's panels), no panel's border runs
// through the button (a panel covers it whole or leaves it clear), and none over the version label.
TEST_F(SideBarTest, ThePanelPreviewsKeepTheHubsMenuButtonAndVersionClearOfTheirPanels) {
  namespace Previews = Common::Mother::PanelPreviews;
  const auto rectOf = [this](const char* path) {
    return Engine::RectTransform::On(*world.engine.Find(path)).ScreenRect();
  };
  const Engine::Rect button = rectOf(kButton), version = rectOf("Mother/Version");
  Previews::Register();
  for (const char* scene : {Previews::kSettingsPopup, Previews::kSettingsPanel, Previews::kTheme, Previews::kPhoto}) {
    SCOPED_TRACE(scene);
    Engine::SceneManager::LoadScene(scene);
    world.engine.Step(10);
    EXPECT_EQ(rectOf(kButton), button);
    int panels = 0;
    for (Engine::Image* image : Engine::GameObject::FindObjectsOfType<Engine::Image>()) {
      Engine::GameObject& object = *image->gameObject();
      if (object.name() != "Panel" || !object.activeInHierarchy()) continue;
      ++panels;
      const Engine::Rect panel = Engine::RectTransform::On(object).ScreenRect();
      EXPECT_TRUE(!panel.Overlaps(button) || Engine::Rect::Intersect(panel, button) == button) << object.Path();
      EXPECT_FALSE(panel.Overlaps(version)) << object.Path();
    }
    EXPECT_GE(panels, 1);
  }
}

TEST_F(SideBarTest, OneSideBarLivesForTheRunAndAnotherHubLoadKeepsIt) {
  SideBarInterface* first = &bar();
  SettingsInterface* settings = SettingsInterface::Instance();
  first->zoomed = true;
  Engine::SceneManager::Register("Table", -1, [](Engine::Scene& scene) { scene.CreateRoot("Table"); });
  Engine::SceneManager::LoadScene("Table");
  world.engine.Step(3);
  world.ReturnToHub();  // the hub builds its side bar again: the copy goes
  ASSERT_TRUE(world.HubReady());
  EXPECT_EQ(SideBarInterface::Instance(), first);
  EXPECT_EQ(SettingsInterface::Instance(), settings);
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<SideBarInterface>(true).size(), 1u);
  EXPECT_TRUE(first->zoomed);  // the first one keeps its state
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<SettingsInterface>(true).size(), 1u);
}

TEST_F(SideBarTest, TheMenuSlidesInOverTheBlockerAndOutAgain) {
  std::vector<std::string> ads;
  using Common::Core::PublicMessenger;
  using Common::Core::PublicMessengerMessageType;
  const auto hide = Common::Core::PublicCallback<int>(this, [&](int) { ads.push_back("hide"); });
  const auto show = Common::Core::PublicCallback<int>(this, [&](int) { ads.push_back("show"); });
  PublicMessenger<int>::AddListener(PublicMessengerMessageType::SollarinHideAds, hide);
  PublicMessenger<int>::AddListener(PublicMessengerMessageType::SollarinShowAds, show);

  EXPECT_FALSE(Shown("SideBar/Menu"));
  EXPECT_FLOAT_EQ(PanelX(), bar().hiddenXPos);
  OpenMenu();
  EXPECT_TRUE(bar().IsOpen());
  EXPECT_FLOAT_EQ(PanelX(), bar().hiddenXPos - Common::Mother::SideBarLayout::kPanelWidth);
  EXPECT_TRUE(Shown("SideBar/RaycastBlockPanel"));
  EXPECT_FALSE(world.engine.Click("Mother/GamesPanel/AnonContent/FreeGame/PlayFreeBtn"));  // the hub is covered

  ASSERT_TRUE(world.engine.Click("SideBar/RaycastBlockPanel"));
  EXPECT_FALSE(bar().IsOpen());
  world.engine.Advance(0.4);
  EXPECT_FLOAT_EQ(PanelX(), bar().hiddenXPos);
  EXPECT_FALSE(Shown("SideBar/Menu"));
  EXPECT_FALSE(Shown("SideBar/RaycastBlockPanel"));
  EXPECT_EQ(ads, (std::vector<std::string>{"hide", "show"}));

  // A close asked for during the slide-in takes over at once.
  ASSERT_TRUE(world.engine.Click(kButton));
  world.engine.Step(3);
  bar().CloseMenu();
  world.engine.Advance(0.4);
  EXPECT_FLOAT_EQ(PanelX(), bar().hiddenXPos);
  EXPECT_FALSE(Shown("SideBar/Menu"));
}

TEST_F(SideBarTest, TheMenuButtonHidesWhileGameScreensTheZoomTheLoadingScreenOrAFramesOwnButtonStandForIt) {
  struct Step {
    const char* why;
    std::function<void()> act;
    bool shown;
  };
  auto message = [](MessengerMessageType type) { return [type] { Messenger<float>::Broadcast(type, 0); }; };
  auto zoom = [](MessengerMessageType type) { return [type] { Messenger<bool>::Broadcast(type, true); }; };
  using Loader = Common::Core::Loading::New::Loader;
  const Step steps[] = {
      {"the pick screen opens", message(MessengerMessageType::OpenPickScreen), false},
      {"and closes", message(MessengerMessageType::PickScreenClosed), true},
      {"the see-pays table opens", message(MessengerMessageType::OpenSeePayTableInterface), false},
      {"and closes", message(MessengerMessageType::CloseSeePayTableInterface), true},
      {"the help screen opens", message(MessengerMessageType::OpenHelpInterface), false},
      {"the camera zooms in", zoom(MessengerMessageType::SollarinCameraZoomIn), false},
      {"the help closes while zoomed: still hidden", message(MessengerMessageType::CloseHelpInterface), false},
      {"the zoom-out shows it, help or not", zoom(MessengerMessageType::SollarinCameraZoomOut), true},
      {"the loading screen opens", [] { Loader::OnLoadingScreenOpened.Raise(); }, false},
      {"and closes", [] { Loader::OnLoadingScreenClosed.Raise(); }, true},
      {"a game frame holds a menu button of its own", [] { SideBarInterface::Instance()->LeaveMenuButtonToFrame(true); }, false},
      {"the see-pays table opens meanwhile", message(MessengerMessageType::OpenSeePayTableInterface), false},
      {"and closes: the frame's button stands for it", message(MessengerMessageType::CloseSeePayTableInterface), false},
      {"the frame lets go", [] { SideBarInterface::Instance()->LeaveMenuButtonToFrame(false); }, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Shown(kButton), step.shown) << step.why;
  }
}

TEST_F(SideBarTest, EntriesFollowTheAccountTheDeveloperFlagAndTheBackendsSettings) {
  OpenMenu();
  EXPECT_FALSE(EntryShown("ThemeBtn"));
  EXPECT_FALSE(EntryShown("LogoutBtn"));
  EXPECT_FALSE(EntryShown("ReviewBtn"));
  EXPECT_TRUE(EntryShown("SupportBtn"));
  EXPECT_FALSE(EntryShown("BackToMainMenuBtn"));  // in the hub there is nowhere to go back to
  EXPECT_FALSE(EntryShown("TestingPanelBtn"));
  EXPECT_FALSE(EntryShown("WebsiteBtn"));

  world.SignIn(true, true);  // while the menu exists: shown at the next opening
  EXPECT_TRUE(EntryShown("TestingPanelBtn"));
  EXPECT_FALSE(EntryShown("ThemeBtn"));
  Common::Core::AppHooks::Call(Common::Core::API::BackendHooks::hub.ShowExternalLinks);  // at once, menu open
  EXPECT_TRUE(EntryShown("WebsiteBtn"));
  EXPECT_TRUE(EntryShown("AccountBtn"));
  EXPECT_TRUE(EntryShown("HelpBtn"));
  bar().CloseInstantly();
  OpenMenu();
  EXPECT_TRUE(EntryShown("ThemeBtn"));
  EXPECT_TRUE(EntryShown("LogoutBtn"));
  EXPECT_FALSE(EntryShown("ReviewBtn"));
}

TEST_F(SideBarTest, TheOfflineContentOffersTheReconnectAndTheSettingsEntryOpensThePanel) {
  OpenMenu();
  world.SetConnected(false);
  Messenger<bool>::Broadcast(MessengerMessageType::InternetAccessible, false);
  EXPECT_TRUE(Shown("SideBar/Menu/OfflineContent/Entries/ReconnectBtn"));
  EXPECT_FALSE(Shown("SideBar/Menu/OnlineContent"));
  world.SetConnected(true);
  Messenger<bool>::Broadcast(MessengerMessageType::InternetAccessible, true);
  EXPECT_TRUE(Shown("SideBar/Menu/OnlineContent"));

  ASSERT_TRUE(world.engine.Click(std::string(kEntries) + "/SettingsBtn"));
  EXPECT_TRUE(SettingsInterface::IsOpen());
  EXPECT_FALSE(bar().IsOpen());
  world.engine.Advance(0.4);
  EXPECT_TRUE(Shown("SideBar/Settings/Container/Backdrop/Panel/Entries/DeleteGamesBtnRow/DeleteGamesBtn"));
}

TEST_F(SideBarTest, InAGameTheMenuOpensOnlyBetweenHands) {
  Engine::SceneManager::Register("Table", -1, [](Engine::Scene& scene) { scene.CreateRoot("Table"); });
  Engine::SceneManager::LoadScene("Table");
  world.engine.Step(3);
  bool betweenHands = false;
  int prompts = 0;
  Common::Core::AppHooks::shell.CanChangeGameMode = [&]() -> std::optional<bool> { return betweenHands; };
  Common::Core::AppHooks::shell.ShowFinishHandPrompt = [&] { ++prompts; };
  ASSERT_TRUE(world.engine.Click(kButton));
  EXPECT_FALSE(bar().IsOpen());
  EXPECT_EQ(prompts, 1);
  betweenHands = true;
  ASSERT_TRUE(world.engine.Click(kButton));
  EXPECT_TRUE(bar().IsOpen());
  world.engine.Advance(0.4);
  EXPECT_TRUE(Shown(std::string(kEntries) + "/BackToMainMenuBtn"));
  ASSERT_TRUE(world.engine.Click(std::string(kEntries) + "/BackToMainMenuBtn"));
  EXPECT_TRUE(world.engine.StepUntil([this] { return world.HubReady(); }, 400));
  EXPECT_FALSE(bar().IsOpen());  // every scene load resets it to closed
}

// A game's top bar is full (its title runs up to its buttons): in a game the menu button stands at the right edge
// beside the hands, on none of the table's bars and cards, and takes its own click; back in the hub it is by the
// hub's logo again.
TEST_F(SideBarTest, InAGameTheMenuButtonKeepsOffTheTablesBarsAndCards) {
  auto rectOf = [this](const std::string& path) { return Engine::RectTransform::On(*world.engine.Find(path)).ScreenRect(); };
  const Engine::Rect inTheHub = rectOf(kButton);
  Engine::SceneManager::Register("DrawTable", -1, Poker::Draw::BuildGlendorRoot);
  Engine::SceneManager::LoadScene("DrawTable");
  world.engine.Step(3);
  ASSERT_TRUE(Shown(kButton));
  const Engine::Rect button = rectOf(kButton);
  const Engine::Rect screen(0, 0, 1280, 720);
  EXPECT_TRUE(screen.Contains({button.x, button.y}) && screen.Contains({button.xMax(), button.yMax()})) << "on screen";
  std::vector<std::string> parts = {"Table/Top", "Table/Bar"};
  for (int card = 0; card < 5; ++card) parts.push_back("Table/Hands/Hand0/Card" + std::to_string(card));
  for (const std::string& part : parts) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(button.Overlaps(rectOf(part)));
  }
  Common::Core::AppHooks::shell.CanChangeGameMode = []() -> std::optional<bool> { return true; };
  ASSERT_TRUE(world.engine.Click(kButton));
  EXPECT_TRUE(bar().IsOpen());
  bar().CloseMenu();
  world.engine.Advance(0.4);

  world.ReturnToHub();
  ASSERT_TRUE(world.HubReady());
  EXPECT_EQ(rectOf(kButton), inTheHub);
}

// The game scene's camera shows the reference height whatever the screen's shape, and the side bar's canvas fills
// what it shows as the table's canvas fills the screen: on a squarer or a wider screen than the reference the menu
// button is still on screen beside the hands, off the table's bars and main hand, and the opened panel lies whole
// on the screen.
TEST(SideBarShapes, InAGameTheButtonAndThePanelStayOnScreenAtEveryShape) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1024, 768}, Size{1920, 1200}, Size{1560, 720}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    HubTesting::HubWorld world;
    Engine::Screen::SetSize(size.width, size.height);
    world.Boot();
    auto rectOf = [&world](const std::string& path) {
      return Engine::RectTransform::On(*world.engine.Find(path)).ScreenRect();
    };
    Engine::SceneManager::Register("DrawTable", -1, Poker::Draw::BuildGlendorRoot);
    Engine::SceneManager::LoadScene("DrawTable");
    world.engine.Step(3);
    const Engine::Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    const Engine::Rect button = rectOf(kButton);
    EXPECT_TRUE(screen.Contains({button.x, button.y}) && screen.Contains({button.xMax(), button.yMax()})) << "on screen";
    std::vector<std::string> parts = {"Table/Top", "Table/Bar"};
    for (int card = 0; card < 5; ++card) parts.push_back("Table/Hands/Hand0/Card" + std::to_string(card));
    for (const std::string& part : parts) EXPECT_FALSE(button.Overlaps(rectOf(part))) << part;
    Common::Core::AppHooks::shell.CanChangeGameMode = []() -> std::optional<bool> { return true; };
    ASSERT_TRUE(world.engine.Click(kButton));
    world.engine.Advance(0.4);
    ASSERT_TRUE(SideBarInterface::Instance()->IsOpen());
    const Engine::Rect panel = rectOf("SideBar/Menu");
    EXPECT_TRUE(panel.xMin() >= screen.xMin() - 1 && panel.xMax() <= screen.xMax() + 1 && panel.yMin() >= -1 &&
                panel.yMax() <= screen.yMax() + 1)
        << panel.xMin() << ".." << panel.xMax() << " x " << panel.yMin() << ".." << panel.yMax();
    EXPECT_TRUE(world.engine.Click("SideBar/Menu/CloseBtn"));
  }
}

// A window of the game frame covers the whole table, and the menu button with it: while the frame's paytables are
// open the button is under the window's backdrop, a press there opens no menu, and the window's own close button
// still takes its click.
TEST_F(SideBarTest, TheGameFramesWindowCoversTheMenuButton) {
  world.OpenTableWithFrame();
  // Shown as at the load's end (the frame waits for the loader, which this world does not run).
  auto* frame = world.engine.Find("GameFrame")->GetComponent<Engine::CanvasGroup>();
  frame->alpha = 1;
  frame->interactable = frame->blocksRaycasts = true;
  ASSERT_TRUE(Shown(kButton));
  ASSERT_TRUE(world.engine.Click("GameFrame/Footer/Paytables"));
  world.engine.Step(2);
  ASSERT_TRUE(Shown("GameFrame/Windows/Paytables"));
  ExpectTheButtonCoveredBy("GameFrame/Windows");
  ASSERT_TRUE(world.engine.Click("GameFrame/Windows/Paytables/Close"));
  world.engine.Step(2);
  EXPECT_FALSE(Shown("GameFrame/Windows/Paytables"));
  ASSERT_TRUE(world.engine.Click(kButton));  // and with the window closed, the button is the player's again
  EXPECT_TRUE(bar().IsOpen());
}

// The game chooser covers the table, the menu button with it: a press at the button's place lands on the chooser.
TEST_F(SideBarTest, TheGameChooserCoversTheMenuButton) {
  Engine::SceneManager::Register("DrawTable", -1, Poker::Draw::BuildGlendorRoot);
  Engine::SceneManager::LoadScene("DrawTable");
  world.engine.Step(3);
  ASSERT_TRUE(Shown(kButton));
  ASSERT_TRUE(world.engine.Click("Table/Top/Games"));
  ASSERT_TRUE(world.engine.StepUntil([] {
    const auto* menu = Common::Core::UI::GameMenu::GetInstance();
    return menu != nullptr && menu->IsOpen();
  }, 30));
  world.engine.Step(2);
  ExpectTheButtonCoveredBy("GameMenu");
}

// The hub's account forms cover the hub, the menu button with it.
TEST_F(SideBarTest, TheHubsAccountFormsCoverTheMenuButton) {
  using Common::Mother::Rewrite::Mother;
  for (const auto& [type, form] : {std::pair{Mother::LoginInterfaceType::Login, "Mother/LoginInterface"},
                                   std::pair{Mother::LoginInterfaceType::SignUp, "Mother/SignUpInterface"}}) {
    SCOPED_TRACE(form);
    Mother::Instance()->OpenLoginInterface(type);
    world.engine.Step(2);
    ASSERT_TRUE(world.engine.IsDrawn(form));
    ExpectTheButtonCoveredBy(form);
    Mother::Instance()->CloseLoginInterfaces();
    world.engine.Step(2);
  }
}

// The hub's own menu slides in over a shade that covers the hub, the side bar's menu button with it.
TEST_F(SideBarTest, TheHubsMenuCoversTheSideBarsButton) {
  ASSERT_TRUE(world.engine.Click("Mother/MobileHeader/MenuBtn"));
  world.engine.Advance(0.4);
  ExpectTheButtonCoveredBy("Mother/BurgerMenu");
}

TEST(SideBarEdition, TheSalesEditionSwitchesTheSideBarOff) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Sales", [](Engine::Scene& scene) {
    Common::Mother::SideBarLayout::Build(scene)->GetComponent<SideBarInterface>()->appType =
        Common::Core::App::AppType::OrvixSales;
  });
  engine.Step(2);
  EXPECT_FALSE(engine.Find("SideBar")->activeSelf());
}

}  // namespace
