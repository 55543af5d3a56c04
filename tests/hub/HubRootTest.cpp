// The hub's roots: the boot into the hub and the loader's wait for the game lists, the areas following logins and
// logouts, the all-games view, the menu tabs, a sign-in request from a game scene, and the server's hidden list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "hub/HubScene.h"
#include "hub/app/AppConfig.h"
#include "hub/rewrite/Mother.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::Game;
using Common::Core::GameData;
using Common::Core::Loading::New::Loader;
using Redesign::App::AppConfig;
using Redesign::App::GameConfig;
using RewriteRoot = Rewrite::Mother;
using HubTesting::HubWorld;

namespace {

class HubRootTest : public ::testing::Test, public HubWorld {
 protected:
  bool Shown(const char* area) const { return engine.Find(std::string("Mother/GamesPanel/") + area)->activeSelf(); }
  // Which of the three areas show: visitor, member, all games.
  std::array<bool, 3> Areas() const { return {Shown("AnonContent"), Shown("MemberContent"), Shown("GamesContent")}; }
};

TEST_F(HubRootTest, BootingLandsInTheHubAndTheLoadingScreenWaitsForTheGameLists) {
  Engine::SceneManager::LoadScene(0);
  // The frame the hub scene is there but its lists are not yet built, the loader still shows its screen.
  ASSERT_TRUE(engine.StepUntil([] { return HubWorld::ActiveScene() == HubScene::kName; }, 200));
  ASSERT_NE(Universal::App::Mother::Instance(), nullptr);
  EXPECT_FALSE(root().InitialisedGameItems);
  EXPECT_TRUE(engine.Find("Loader/LoadingPanel")->activeSelf());
  ASSERT_TRUE(engine.StepUntil([this] { return HubReady(); }, 200));
  EXPECT_FALSE(engine.Find("Loader/LoadingPanel")->activeSelf());
  EXPECT_TRUE(engine.IsDrawn("Mother/MobileHeader"));  // 1280x720 is wide
  EXPECT_FALSE(engine.IsDrawn("Mother/TabletHeader"));
  EXPECT_EQ(setup().AllGameDatas.size(), static_cast<size_t>(GameData::kRecordCount));
  // Every hub load, once complete, asks for a fresh user record a frame later.
  EXPECT_TRUE(engine.StepUntil([this] { return Has("user details"); }, 5));
}

TEST_F(HubRootTest, TheAreasFollowLoginsAndLogouts) {
  Boot();
  EXPECT_EQ(Areas(), (std::array{true, false, false}));
  // Without a user record the all-games button leaves the view closed.
  root().SetGamesOpen(true);
  engine.Step(3);
  EXPECT_EQ(Areas(), (std::array{true, true, false}));
  root().LogoutMenuReset();

  SignIn();
  EXPECT_EQ(Areas(), (std::array{false, true, false}));
  OpenAllGames();
  EXPECT_EQ(Areas(), (std::array{false, false, true}));
  EXPECT_TRUE(root().GamesViewOpen());
  // Signing out with the view open: the member area goes and the visitor area stays hidden under the view.
  SignOut();
  EXPECT_EQ(Areas(), (std::array{false, false, true}));
  EXPECT_TRUE(engine.Click("Mother/GamesPanel/GamesContent/SearchBar/CloseAllGamesBtn"));
  engine.Step(2);
  EXPECT_EQ(Areas(), (std::array{false, true, false}));
  root().LogoutMenuReset();
  EXPECT_EQ(Areas(), (std::array{true, false, false}));
}

// A tablet-shaped (4:3) or upright screen takes the tablet header: the tabs and the menu button stay drawn and
// usable there, or such a player could reach neither the players club nor the menu.
TEST_F(HubRootTest, OnATabletShapedScreenTheTabsAndTheMenuStay) {
  Engine::Screen::SetSize(1024, 768);
  Boot();
  EXPECT_TRUE(engine.IsDrawn("Mother/TabletHeader"));
  EXPECT_FALSE(engine.IsDrawn("Mother/MobileHeader"));
  for (const char* part : {"Mother/TabletHeader/GamesBtn", "Mother/TabletHeader/PlayersClubBtn", "Mother/TabletHeader/MenuBtn"})
    EXPECT_TRUE(engine.IsDrawn(part)) << part;
  ASSERT_TRUE(engine.Click("Mother/TabletHeader/PlayersClubBtn"));
  engine.Step();
  EXPECT_EQ(RewriteRoot::Instance()->activeMenuTab, RewriteRoot::MenuTab::Club);
  EXPECT_FALSE(engine.IsInteractable("Mother/TabletHeader/PlayersClubBtn"));  // the tab shown is the one pressed
  ASSERT_TRUE(engine.Click("Mother/TabletHeader/MenuBtn"));
  engine.Step(30);
  EXPECT_TRUE(engine.IsDrawn("Mother/BurgerMenu/MenuPanel"));
}

// The greeting's field stands right of the players-club tab in both header bands, so a long greeting ("Hello
// Guest. Sign in to gain full access.") never runs under the tab.
TEST_F(HubRootTest, TheGreetingKeepsClearOfTheTabs) {
  Boot();
  for (const char* band : {"Mother/MobileHeader/", "Mother/TabletHeader/"}) {
    const std::string at(band);
    const Engine::Rect greeting = Engine::RectTransform::On(*engine.Find(at + "Greeting")).ScreenRect();
    const Engine::Rect tab = Engine::RectTransform::On(*engine.Find(at + "PlayersClubBtn")).ScreenRect();
    EXPECT_FALSE(greeting.Overlaps(tab)) << band;
  }
}

TEST_F(HubRootTest, TheTabsSwitchBetweenGamesAndThePlayersClub) {
  Boot();
  auto* tabs = RewriteRoot::Instance();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->activeMenuTab, RewriteRoot::MenuTab::Games);
  EXPECT_FALSE(engine.IsInteractable("Mother/MobileHeader/GamesBtn"));
  auto clubAlpha = [this] { return engine.Find("Mother/PlayersClubPanel")->GetComponent<Engine::CanvasGroup>()->alpha; };
  EXPECT_EQ(clubAlpha(), 0.0f);

  ASSERT_TRUE(engine.Click("Mother/MobileHeader/PlayersClubBtn"));
  engine.Step();
  EXPECT_EQ(tabs->activeMenuTab, RewriteRoot::MenuTab::Club);
  EXPECT_EQ(clubAlpha(), 1.0f);
  EXPECT_FALSE(engine.Find("Mother/GamesPanel")->activeSelf());
  EXPECT_FALSE(engine.IsInteractable("Mother/MobileHeader/PlayersClubBtn"));

  // The games tab waits for the list's scroll reset (end of frame, one more frame) before it shows.
  ASSERT_TRUE(engine.Click("Mother/MobileHeader/GamesBtn"));
  EXPECT_TRUE(engine.StepUntil([&] { return tabs->activeMenuTab == RewriteRoot::MenuTab::Games; }, 4));
  EXPECT_TRUE(engine.Find("Mother/GamesPanel")->activeSelf());
  EXPECT_EQ(clubAlpha(), 0.0f);
  // A sign-out on the phone root goes back to the games tab; a sign-in closes the forms.
  ASSERT_TRUE(engine.Click("Mother/MobileHeader/PlayersClubBtn"));
  engine.Step();
  tabs->OpenLoginInterface(RewriteRoot::LoginInterfaceType::Login);
  SignIn();
  EXPECT_FALSE(engine.Find("Mother/LoginInterface")->activeSelf());
  SignOut();
  EXPECT_EQ(tabs->activeMenuTab, RewriteRoot::MenuTab::Games);
}

TEST_F(HubRootTest, ASignInRequestFromAGameSceneOpensTheSignInFormInTheHub) {
  Boot();
  Engine::SceneManager::Register("SomeGame_3H", -1, [](Engine::Scene& scene) { scene.CreateRoot("Table"); });
  Loader::LoadScene("SomeGame_3H", true);
  ASSERT_TRUE(engine.StepUntil([] {
    return HubWorld::ActiveScene() == "SomeGame_3H" && !Loader::Instance()->IsLoadSlotTaken();
  }, 200));
  std::vector<std::string> loads;
  Engine::SceneManager::sceneLoaded().Add([&](Engine::Scene* scene, Engine::LoadSceneMode) { loads.push_back(scene->name()); });

  Universal::App::Mother::LoadLoginInterface(Universal::App::Mother::UserLoginInterfaceType::Login);
  const bool ready = engine.StepUntil([this] { return HubReady(); }, 200);
  ASSERT_TRUE(ready);
  engine.Step(2);
  EXPECT_THAT(loads, ::testing::ElementsAre(HubScene::kName));  // no memory-flush scene on the way
  EXPECT_TRUE(engine.IsDrawn("Mother/LoginInterface"));
  EXPECT_FALSE(engine.Find("Mother/SignUpInterface")->activeSelf());

  // Asked again while the hub is there: nothing happens.
  root().CloseLoginInterfaces();
  Universal::App::Mother::LoadLoginInterface(Universal::App::Mother::UserLoginInterfaceType::SignUp);
  engine.Step(3);
  EXPECT_FALSE(engine.Find("Mother/SignUpInterface")->activeSelf());
}

TEST_F(HubRootTest, TheHiddenListChangesOnlyTheGamesWhoseStateDiffers) {
  Boot();
  const int glendor = GameData::GetGameId(Game::QVGlendorDraw);
  const int dravik = GameData::GetGameId(Game::QVDravikDraw);
  auto availability = [](Game game) { return AppConfig::FindGame(game)->CurrentAvailability(); };
  // An availability is stored only when the catalogue record changed, so an unwritten key means "left alone".
  auto touched = [](Game game) { return Engine::Prefs::HasKey(GameData::AvailabilityKey(game)); };

  const std::vector<int> twice = {glendor, glendor, 99999};  // a repeat and an id of no game
  AppConfig::SetHiddenGames(twice);
  EXPECT_EQ(availability(Game::QVGlendorDraw), GameConfig::Availability::Hidden);
  EXPECT_EQ(GameData::Find(Game::QVGlendorDraw)->GetAvailability(), GameConfig::Availability::Hidden);
  EXPECT_FALSE(DataOf(Game::QVGlendorDraw).GridItem->gameObject()->activeSelf());
  EXPECT_FALSE(touched(Game::QVDravikDraw));

  const std::vector<int> moved = {dravik};
  AppConfig::SetHiddenGames(moved);
  EXPECT_EQ(availability(Game::QVGlendorDraw), GameConfig::Availability::Available);
  EXPECT_EQ(availability(Game::QVDravikDraw), GameConfig::Availability::Hidden);
  EXPECT_FALSE(touched(Game::QVQuistelDraw));

  const std::vector<int> none;
  AppConfig::SetHiddenGames(none);
  for (const GameConfig& config : AppConfig::Instance()->gameConfigs)
    EXPECT_EQ(config.CurrentAvailability(), GameConfig::Availability::Available) << NameOf(config.game);
  EXPECT_FALSE(touched(Game::QVQuistelDraw));
}

TEST_F(HubRootTest, AGameHiddenInOneRunStartsTheNextRunHidden) {
  Engine::Prefs::SetString(GameData::AvailabilityKey(Game::Kaldry), "h");
  Boot();
  EXPECT_EQ(AppConfig::FindGame(Game::Kaldry)->CurrentAvailability(), GameConfig::Availability::Hidden);
  EXPECT_FALSE(DataOf(Game::Kaldry).GridItem->gameObject()->activeSelf());
  EXPECT_TRUE(DataOf(Game::Pimsell).GridItem->gameObject()->activeSelf());
}

TEST_F(HubRootTest, FindGameAnswersTheFirstEntryOfAGameAndNothingWithoutOne) {
  Boot();
  AppConfig& catalogue = *AppConfig::Instance();
  GameConfig copy = catalogue.gameConfigs.front();
  copy.glassRef = "second";
  catalogue.gameConfigs.push_back(copy);
  EXPECT_EQ(AppConfig::FindGame(copy.game), &catalogue.gameConfigs.front());
  EXPECT_EQ(AppConfig::FindGame(Game::KenoClassic), nullptr);
  catalogue.gameConfigs.pop_back();
}

}  // namespace
