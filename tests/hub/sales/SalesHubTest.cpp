// The sales edition's hub: the page machine, the game rows with their highlighted tile, the launcher without
// play rules, the in-game link, the launch-address listener and the small edition components.
#include <gtest/gtest.h>

#include <string>

#include "backend/APIInterface.h"
#include "backend/UserAPI.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "hub/panels/PanelServices.h"
#include "hub/sales/OrvixCustomURLListener.h"
#include "hub/sales/OrvixGameLink.h"
#include "hub/sales/OrvixGameLoader.h"
#include "hub/sales/OrvixGameObjectHider.h"
#include "hub/sales/OrvixHubScene.h"
#include "hub/sales/OrvixMother.h"
#include "hub/sales/OrvixMotherGameScroller.h"
#include "hub/sales/OrvixMotherHighlightButton.h"
#include "hub/sales/OrvixMotherLogoutConfirmation.h"
#include "engine/ui/Canvas.h"
#include "hub/sales/OrvixSidebar.h"
#include "hub/sales/OrvixSpriteSwapper.h"
#include "hub/sales/OrvixUIManagerState.h"
#include "hub/app/AppConfig.h"
#include "hub/HubCatalogue.h"
#include "tests/hub/HubWorld.h"

namespace {

using namespace Common::Orvix;
using Common::Core::Game;
using Page = OrvixMother::MotherPage;

// Children are reached by appending "/Games", "/LeftBtn" and so on, so this path must not end in a
// slash.
constexpr const char* kRow = "OrvixMother/GamesPage/NewestRow";

class SalesHubTest : public ::testing::Test {
 protected:
  SalesHubTest() {
    Common::Core::API::APIInterface::SetBackend(&backend);
    engine.LoadScene(OrvixHubScene::kName, OrvixHubScene::Build);
    engine.Step(2);
  }
  ~SalesHubTest() override { Common::Core::API::APIInterface::SetBackend(nullptr); }

  // These helpers dereference their lookups unchecked, so they hold only while the hub scene is
  // loaded. The tests further down that load a scene of their own do not use them.
  OrvixMother& mother() { return *OrvixMother::Instance(); }
  OrvixMotherGameScroller& row() { return *engine.Find(std::string(kRow) + "/Games")->GetComponent<OrvixMotherGameScroller>(); }
  bool Shown(const char* page) { return engine.Find(std::string("OrvixMother/") + page)->activeSelf(); }
  // The tile that carries the highlight, or -1.
  int Highlighted() {
    // The highlight is a component that is put on a tile and taken off again, so its presence
    // alone marks the tile. The result is the child index in the strip, not the scroller's step.
    Engine::GameObject* content = engine.Find(std::string(kRow) + "/Games/Viewport/Content");
    for (int i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->GetComponent<OrvixMotherHighlightButton>()) return i;
    return -1;
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  HubTesting::StandInBackend backend;
};

TEST_F(SalesHubTest, PagesFollowTheAccountAndTheButtons) {
  EXPECT_EQ(mother().currentPage(), Page::Games);
  EXPECT_FALSE(Shown("LandingPage"));

  // The event carries no account, so the hub has to find out for itself whether there is a user.
  // With none it falls back to the landing page.
  Common::Core::API::UserAPI::onLogout.Raise();  // nobody is logged in
  EXPECT_EQ(mother().currentPage(), Page::Landing);
  EXPECT_FALSE(engine.Find("OrvixMother/Header/LogoutBtn")->activeSelf());
  ASSERT_TRUE(engine.Click("OrvixMother/LandingPage/Card/RegisterBtn"));
  EXPECT_TRUE(Shown("RegistrationPage"));
  EXPECT_FALSE(Shown("LandingPage"));
  ASSERT_TRUE(engine.Click("OrvixMother/RegistrationPage/Card/CancelBtn"));
  ASSERT_TRUE(engine.Click("OrvixMother/LandingPage/Card/LoginBtn"));
  EXPECT_EQ(mother().currentPage(), Page::Login);

  // The record must be in place before the event is raised, for the same reason: the event does
  // not say who logged in.
  backend.user.qvid = 7;
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_EQ(mother().currentPage(), Page::Games);
  EXPECT_FALSE(Shown("LoginPage"));
  ASSERT_TRUE(engine.Click("OrvixMother/Header/LogoutBtn"));
  EXPECT_EQ(mother().currentPage(), Page::LogoutConfirmation);
  // The header's button is hidden while its own confirmation is open and comes back when that is
  // cancelled.
  EXPECT_FALSE(engine.Find("OrvixMother/Header/LogoutBtn")->activeSelf());
  ASSERT_TRUE(engine.Click("OrvixMother/LogoutConfirmationPage/Card/CancelBtn"));
  EXPECT_EQ(mother().currentPage(), Page::Games);
  EXPECT_TRUE(engine.Find("OrvixMother/Header/LogoutBtn")->activeSelf());

  int logouts = 0;
  // The counter is added after the log-out raised by hand above, so the 1 expected below comes
  // from the confirm button alone.
  Common::Core::API::UserAPI::onLogout.Add([&] { ++logouts; });
  ASSERT_TRUE(engine.Click("OrvixMother/Header/LogoutBtn"));
  backend.user = {};  // the stand-in record goes as the log-out clears the stored one
  ASSERT_TRUE(engine.Click("OrvixMother/LogoutConfirmationPage/Card/ConfirmBtn"));
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(mother().currentPage(), Page::Landing);
}

TEST_F(SalesHubTest, TheLogoutPageWarnsWhileOffline) {
  ASSERT_TRUE(engine.Click("OrvixMother/Header/LogoutBtn"));
  // The warning is read after one frame with the page open. No network change has been raised yet,
  // so the page starts from the offline state.
  engine.Step();
  EXPECT_EQ(engine.TextOf("OrvixMother/LogoutConfirmationPage/Card/Status"), OrvixMotherLogoutConfirmation::kOfflineText);
  // No frame passes between this event and the next check, so the text has to be cleared by the
  // event itself.
  Common::Core::API::Connection::onNetworkStateChange.Raise(true);
  EXPECT_EQ(engine.TextOf("OrvixMother/LogoutConfirmationPage/Card/Status"), "");
}

TEST_F(SalesHubTest, NineTilesGiveSixStepsAndTheButtonsStopAtTheEnds) {
  OrvixMotherGameScroller& r = row();
  ASSERT_EQ(r.numberOfGames, 9);
  // Six steps are indexes 0 to 5 with five gaps between them. Each gap moves the strip 411 to the
  // left, which gives 5 * -411 = -2055.
  ASSERT_EQ(r.positions.size(), 6u);
  EXPECT_EQ(r.maxIndex, 5);
  EXPECT_FLOAT_EQ(r.positions[5] - r.positions[0], -2055);

  EXPECT_FALSE(engine.IsInteractable(std::string(kRow) + "/LeftBtn"));
  // The click's result is ignored because the button is disabled. The handler is then called
  // directly, so its own lower bound is tested as well as the button's state.
  engine.Click(std::string(kRow) + "/LeftBtn");
  r.OnButtonLeftPressed();  // at 0: nothing changes
  EXPECT_EQ(r.currentIndex, 0);
  // The index moves with each press, so five clicks need no frames between them. The strip itself
  // gets its time to arrive in the Advance below.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(engine.Click(std::string(kRow) + "/RightBtn"));
  EXPECT_EQ(r.currentIndex, 5);
  EXPECT_FALSE(engine.IsInteractable(std::string(kRow) + "/RightBtn"));
  r.OnButtonRightPressed();  // at maxIndex: nothing
  EXPECT_EQ(r.currentIndex, 5);
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(r.contentRect->gameObject()->transform.localPosition.x, r.positions[5]);
  // Step n has tile n at the left, so the middle tile is n + 1: at step 5 the tiles 5, 6 and 7
  // show and 6 is lit.
  EXPECT_EQ(Highlighted(), 6);  // the middle tile of the three shown
}

// The page buttons stand beside the row's three visible tiles, not over their edges: a press near a tile's edge
// opens that game instead of turning the page.
TEST_F(SalesHubTest, ThePageButtonsCoverNoVisibleTile) {
  Engine::GameObject* content = engine.Find(std::string(kRow) + "/Games/Viewport/Content");
  ASSERT_GE(content->childCount(), 3);
  for (const char* button : {"/LeftBtn", "/RightBtn"}) {
    // Buttons and tiles have different parents, so they are compared in screen space.
    const Engine::Rect page = Engine::RectTransform::On(*engine.Find(std::string(kRow) + button)).ScreenRect();
    // The row opens at step 0, so the first three children are the visible ones.
    for (int i = 0; i < 3; ++i) {
      const Engine::Rect tile = Engine::RectTransform::On(*content->GetChild(i)).ScreenRect();
      EXPECT_FALSE(page.Overlaps(tile)) << button << " / tile " << i;
    }
  }
}

TEST_F(SalesHubTest, TheMiddleTileGrowsAndShrinksBackWithTheStrip) {
  ASSERT_TRUE(engine.Click(std::string(kRow) + "/RightBtn"));
  engine.Advance(0.4);
  // One press leads to step 1, whose middle tile is 2.
  ASSERT_EQ(Highlighted(), 2);
  Engine::GameObject* tile = engine.Find(std::string(kRow) + "/Games/Viewport/Content")->GetChild(2);
  EXPECT_NEAR(tile->transform.localScale.x, 1.3f, 0.01f);
  // While enlarged, the tile's content has a canvas with its own sorting, so that it can draw over
  // its neighbours. That canvas must be gone once the tile has shrunk back.
  EXPECT_TRUE(tile->GetChild(0)->GetComponent<Engine::Canvas>()->overrideSorting);
  engine.Advance(1.6);  // the strip fades in, holds a second and fades: the highlight goes with it
  EXPECT_EQ(Highlighted(), -1);
  EXPECT_NEAR(tile->transform.localScale.x, 1.0f, 0.01f);
  EXPECT_EQ(tile->GetChild(0)->GetComponent<Engine::Canvas>(), nullptr);
}

TEST_F(SalesHubTest, ScrollingLeftHighlightsTheTileTheLeftButtonWould) {
  OrvixMotherGameScroller& r = row();
  for (int i = 0; i < 3; ++i) r.OnButtonRightPressed();
  engine.Advance(0.5);
  // The previous scroll position is 0.5 and the next one reported is 0.4. The smaller value is
  // what makes this a move to the left, direction -1.
  r.lastPosX = 0.5f;
  // The row dragged back past the step before: the same tile as a press of the left button.
  r.contentRect->gameObject()->transform.localPosition.x = r.positions[2] + 10;
  r.OnScrollRectMoved({0.4f, 0});
  EXPECT_EQ(r.currentIndex, 2);
  // The index is already right after the call, but the highlight is read a frame later.
  engine.Step();
  EXPECT_EQ(Highlighted(), 3);
  EXPECT_EQ(r.direction, -1);
  EXPECT_TRUE(engine.IsInteractable(std::string(kRow) + "/LeftBtn"));
}

TEST_F(SalesHubTest, TheSidePanelSlidesInByItsWidthAndOutAgain) {
  OrvixSidebar& side = *OrvixSidebar::Instance();
  ASSERT_TRUE(engine.Click("OrvixMother/Header/MenuBtn"));
  engine.Advance(0.4);
  // The panel rests at 0 and opens by moving its full width of 360 to the left.
  EXPECT_FLOAT_EQ(side.thisTransform->anchoredPosition().x, -360);
  EXPECT_TRUE(engine.Find("OrvixMother/RaycastBlockPanel")->activeSelf());
  ASSERT_TRUE(engine.Click("OrvixMother/SidePanel/BrochureBtn"));
  // Opening the brochure is observed through the engine's log.
  EXPECT_TRUE(engine.log().Contains("URL = brochures/orvix_cabinets.pdf"));
  // The panel that blocks touches behind the open menu is also what closes it when pressed.
  ASSERT_TRUE(engine.Click("OrvixMother/RaycastBlockPanel"));
  engine.Advance(0.4);
  EXPECT_FLOAT_EQ(side.thisTransform->anchoredPosition().x, 0);
  EXPECT_FALSE(engine.Find("OrvixMother/RaycastBlockPanel")->activeSelf());
}

TEST_F(SalesHubTest, TheLauncherSkipsThePlayRulesAndNamesTheThreeHandScene) {
  using Common::Mother::Redesign::App::AppConfig;
  // This scene replaces the hub and holds only the game list, which AppConfig::FindGame searches
  // below.
  engine.LoadScene("Start", [](Engine::Scene& scene) {
    scene.CreateRoot("AppConfig")->AddComponent<AppConfig>()->gameConfigs = Common::Mother::HubCatalogue::Entries();
  });
  engine.Step();
  OrvixGameLoader loader;
  loader.LoadGame(Game::QVGlendorDraw);  // anonymous and offline: it goes through all the same
  // The loader keeps no active game here, so the absence of the error line is what shows that the
  // game was found. That check has to come before the Null game, which writes the line.
  EXPECT_EQ(loader.activeGameInfo, nullptr);
  EXPECT_FALSE(engine.log().Contains("Game not found"));
  loader.LoadGame(Game::Null);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Game not found"));

  auto* config = AppConfig::FindGame(Game::QVGlendorDraw);
  ASSERT_NE(config, nullptr);
  // FindGame returns a pointer to the configuration, so the flag can be flipped in place to try
  // both ways of naming the scene. The 3 is the number of hands.
  config->singleScene = false;
  EXPECT_EQ(loader.GetLoadScene(*config), Common::Core::GameData::GetGameFamilySceneName(Game::QVGlendorDraw, "DDB", 3));
  config->singleScene = true;
  EXPECT_EQ(loader.GetLoadScene(*config), Common::Core::GameData::GetSingleSceneName(Game::QVGlendorDraw, 3));
}

TEST_F(SalesHubTest, AGameLinkToTheCurrentGameIsGreyAndALinkElsewhereGoesToTheHub) {
  // The current game comes from this hook, so it is set before the links exist to compare
  // themselves with it.
  Common::Mother::PanelServices::GameMenuGame = [] { return std::optional<Game>(Game::QVGlendorDraw); };
  // The link needs a registered scene of this name to go to, and an empty one is enough.
  Engine::SceneManager::Register("Mother_Universal", 1, [](Engine::Scene& scene) { scene.CreateRoot("Hub"); });
  engine.LoadScene("Game", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::UI::NewButton(canvas, "Here", "ui_button_blue", "HERE", Engine::UI::At(-200, 0, 200, 60))
        ->gameObject()->AddComponent<OrvixGameLink>()->game = Game::QVGlendorDraw;
    Engine::UI::NewButton(canvas, "There", "ui_button_blue", "THERE", Engine::UI::At(200, 0, 200, 60))
        ->gameObject()->AddComponent<OrvixGameLink>()->game = Game::QVQuistelDraw;
    scene.CreateRoot("Hidden")->AddComponent<OrvixGameObjectHider>()->revealOnOrvix = true;
  });
  engine.Step(2);
  EXPECT_FALSE(engine.IsInteractable("Canvas/Here"));
  EXPECT_EQ(engine.Find("Canvas/Here")->GetComponentInChildren<Engine::Text>()->color, OrvixGameLink::kGreyedText);
  EXPECT_FALSE(engine.Find("Hidden")->activeSelf());  // hidden in every edition
  ASSERT_TRUE(engine.Click("Canvas/There"));
  engine.Step(3);
  // The link does not load the game itself. It leaves the game's id in the preferences and loads
  // the hub scene.
  EXPECT_EQ(Engine::Prefs::GetInt(OrvixGameLink::kLinkKey), Common::Core::GameData::GetGameId(Game::QVQuistelDraw));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Mother_Universal");
}

TEST_F(SalesHubTest, TheLaunchAddressIsReadOnceOnFocusAndDropped) {
  engine.LoadScene("Listen", [](Engine::Scene& scene) { scene.CreateRoot("Url")->AddComponent<OrvixCustomURLListener>(); });
  Engine::Prefs::SetString(OrvixCustomURLListener::kUrlKey, "orvix://open?page=1");
  Engine::Application::NotifyFocus(true);
  engine.Step();
  EXPECT_TRUE(engine.log().Contains("LOADGAME NOT FOUND: orvix://open?page=1"));
  // The key is removed even though the address was not recognised, so the same address is not
  // handled again on the next focus.
  EXPECT_FALSE(Engine::Prefs::HasKey(OrvixCustomURLListener::kUrlKey));
  Engine::Prefs::SetString(OrvixCustomURLListener::kUrlKey, "orvix://loadGame?id=3");
  // The application already has focus, so it loses it first to make the second call a real gain.
  Engine::Application::NotifyFocus(false);
  Engine::Application::NotifyFocus(true);
  engine.Step();
  // The log still holds the line for the first address, so the check names the second one.
  EXPECT_FALSE(engine.log().Contains("LOADGAME NOT FOUND: orvix://loadGame"));
  EXPECT_FALSE(Engine::Prefs::HasKey(OrvixCustomURLListener::kUrlKey));
}

TEST_F(SalesHubTest, TheEditionsSceneWatcherIsTheShellsOwn) {
  engine.LoadScene("Frame", [](Engine::Scene& scene) { scene.CreateRoot("Watcher")->AddComponent<OrvixUIManagerState>(); });
  engine.Step();
  // The cast gives null both for a missing instance and for one of another type, so this one check
  // covers both.
  EXPECT_NE(dynamic_cast<OrvixUIManagerState*>(Common::Core::AppUI::UIManagerState::_instance()), nullptr);
}

TEST_F(SalesHubTest, TheSpriteSwapperActsOnlyInTheSalesEdition) {
  engine.LoadScene("Swap", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    // The two images differ only in their edition, so any difference afterwards comes from that
    // setting.
    for (auto [name, edition] : {std::pair{"Poker", Common::Core::App::AppType::Quendral},
                                 std::pair{"Sales", Common::Core::App::AppType::OrvixSales}}) {
      Engine::Image* image = Engine::UI::NewImage(canvas, name, "ui_pill", Engine::UI::At(0, 0, 40, 40));
      // The scale starts at 2 so that the swapper's reset to 1 can be seen. The other edition's
      // image must keep its 2.
      image->gameObject()->transform.localScale = {2, 2, 1};
      image->gameObject()->SetActive(false);  // the edition is set before it wakes
      auto* swap = image->gameObject()->AddComponent<OrvixSpriteSwapper>();
      swap->appType = edition;
      swap->orvixSprite = Engine::Sprite::Named("ui_round");
      swap->orvixColor = Engine::Color::FromBytes(0, 174, 239);
      image->gameObject()->SetActive(true);
    }
  });
  EXPECT_EQ(engine.SpriteOf("Canvas/Poker"), "ui_pill");
  EXPECT_EQ(engine.SpriteOf("Canvas/Sales"), "ui_round");
  EXPECT_EQ(engine.Find("Canvas/Sales")->transform.localScale.x, 1);
  EXPECT_EQ(engine.Find("Canvas/Poker")->transform.localScale.x, 2);
}

}  // namespace
