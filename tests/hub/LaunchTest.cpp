// Picking a game in the hub: the play rules, the unconfirmed-address alert, loading a game on the device (with
// and without a connection), downloading one that is not, a failed download's text, and the free-game buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "hub/HubScene.h"
#include "hub/accounts/SignUpPrompt.h"
#include "hub/app/AppConfig.h"
#include "hub/loading/AddressableLoader.h"
#include "hub/rewrite/GameLoader.h"
#include "hub/universal/MotherDescriptiveGameItem.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::Game;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::Loader;
using Redesign::App::AppConfig;
using Redesign::App::GameConfig;
using Rewrite::GameLoader;
using HubTesting::HubWorld;

namespace {

class LaunchTest : public ::testing::Test, public HubWorld {
 protected:
  void SetUp() override {
    Loader::OnPollNetworkStart.Add([this] { ++polls; });
  }
  void BootSignedIn() {
    Boot();
    SignIn();
    OpenAllGames();
  }
  // Steps until a scene of that name is the active one.
  bool Opens(const std::string& scene) {
    return engine.StepUntil([&] { return ActiveScene() == scene; }, 200);
  }
  // Steps until the sign-up prompt shows, filled for a game that needs an account.
  bool PromptShows() {
    return engine.StepUntil([] {
      return SignUpPrompt::Instance() && SignUpPrompt::Instance()->headingLabel->text == "SIGN UP REQUIRED";
    }, 30);
  }
  std::string AlertMessage() { return Alert() ? Alert()->message : std::string(); }
  // Closes the open alert and waits until it is gone.
  void CloseAlert() {
    UserAlert::ForceClose();
    engine.StepUntil([] { return UserAlert::Current() == nullptr; }, 10);
  }
  int polls = 0;
};

TEST_F(LaunchTest, ClickingABuiltGamesTileOpensThatGame) {
  BootSignedIn();
  ASSERT_TRUE(InLibrary(Game::QVGlendorDraw));
  ASSERT_TRUE(engine.Click(TilePath(Game::QVGlendorDraw)));
  ASSERT_TRUE(Opens("Glendor_ROOT"));
  EXPECT_NE(engine.Find("GlendorTable"), nullptr);
  EXPECT_EQ(polls, 1);  // the connection was checked behind the loading screen first
  EXPECT_TRUE(engine.StepUntil([] { return !Loader::Instance()->IsLoadSlotTaken(); }, 100));
  EXPECT_EQ(Loader::Instance()->ActiveGameConfig()->game, Game::QVGlendorDraw);
}

TEST_F(LaunchTest, AGameOnTheDeviceStartsWithoutAConnection) {
  BootSignedIn();
  SetConnected(false);
  ASSERT_TRUE(engine.Click(TilePath(Game::QVGlendorDraw, false)));
  EXPECT_TRUE(Opens("Glendor_ROOT"));
}

TEST_F(LaunchTest, WithoutAConnectionAGameNotOnTheDeviceAsksForOne) {
  Boot();
  SignIn();
  SetConnected(false);
  GameLoader::Instance()->LoadGame(Game::Halvory3510);  // the free game's root scene is not built here
  EXPECT_EQ(AlertMessage(), "Please connect to the internet to download new games.");
  EXPECT_EQ(ActiveScene(), HubScene::kName);
}

TEST_F(LaunchTest, AnAnonymousAccountPlaysOnlyTheFreeGames) {
  Engine::Addressables::RegisterScene("Halvory_ROOT", [](Engine::Scene& scene) { scene.CreateRoot("HalvoryTable"); });
  Boot();
  // Each kind of account that counts as anonymous: no user record, a device account.
  for (int id : {0, 7}) {
    SignIn(false, false, id);
    GameConfig keno;
    keno.game = Game::KenoClassic;
    EXPECT_TRUE(GameLoader::IsPlayValid(*AppConfig::FindGame(Game::Halvory3510)));
    EXPECT_TRUE(GameLoader::IsPlayValid(keno));
    EXPECT_FALSE(GameLoader::IsPlayValid(*AppConfig::FindGame(Game::QVGlendorDraw)));
    ASSERT_TRUE(PromptShows());
    SignUpPrompt::Instance()->Close();
    engine.Step(2);
  }
  SignOut();
  // The visitor's featured tile of a game on the device: the prompt, no launch.
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/Join/Featured/Glendor Draw Poker"));
  ASSERT_TRUE(PromptShows());
  EXPECT_EQ(polls, 0);
  ASSERT_TRUE(engine.Click(SignUpPrompt::Instance()->closeBtn->gameObject()->Path()));
  engine.Step(2);
  EXPECT_EQ(SignUpPrompt::Instance(), nullptr);
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/FreeGame/PlayFreeBtn"));
  EXPECT_TRUE(Opens("Halvory_ROOT"));
}

TEST_F(LaunchTest, ARegisteredAccountWithAnUnconfirmedAddressIsAskedToConfirmIt) {
  emailConfirmed = false;
  BootSignedIn();
  journal.clear();
  for (Game game : {Game::QVGlendorDraw, Game::QVQuistelDraw}) {  // on the device or not
    CloseAlert();
    Search(Common::Core::GameData::GetFormattedGameName(game));
    ASSERT_TRUE(engine.Click(TilePath(game)));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(UserAlert::Current()->heading, "Please confirm your email");
    EXPECT_EQ(AlertMessage(),
              "An email has been sent to ann@example.com. Please click the confirmation link contained in that "
              "email to confirm your account and begin playing.");
    EXPECT_EQ(UserAlert::Current()->confirmLabel, "Confirm");
    EXPECT_FALSE(UserAlert::Current()->showCancel);
  }
  EXPECT_EQ(polls, 0);
  EXPECT_FALSE(DataOf(Game::QVQuistelDraw).GridItem->loadingWidgetGroup->activeSelf());
  UserAlert::Current()->onConfirm();  // asks for a fresh record, in which a confirmation made meanwhile shows
  EXPECT_TRUE(Has("user details"));
  EXPECT_FALSE(GameLoader::IsPlayValid(*AppConfig::FindGame(Game::Halvory3510)));
}

TEST_F(LaunchTest, AGameNotOnTheDeviceDownloadsWithProgressAndJoinsTheLibrary) {
  using Descriptive = Universal::App::Game::Items::MotherDescriptiveGameItem;
  BootSignedIn();
  ASSERT_TRUE(InMoreGames(Game::QVQuistelDraw));
  // Its content becomes available to download now.
  Engine::Addressables::RegisterScene("Quistel_ROOT", [](Engine::Scene& scene) { scene.CreateRoot("QuistelTable"); });
  auto& data = DataOf(Game::QVQuistelDraw);
  Search("quistel");
  ASSERT_TRUE(engine.Click(TilePath(Game::QVQuistelDraw)));
  EXPECT_TRUE(data.GridItem->loadingWidgetGroup->activeSelf());
  EXPECT_EQ(data.GridItem->loadingWidget->fillAmount, 0.0f);
  EXPECT_FALSE(data.GridItem->button->interactable);
  EXPECT_EQ(dynamic_cast<Descriptive*>(data.ListItem.Get())->buttonLabel->text, "Adding...");
  ASSERT_TRUE(engine.StepUntil([&] { return data.IsCached; }, 30));
  engine.Step(2);
  EXPECT_TRUE(InLibrary(Game::QVQuistelDraw));
  EXPECT_FALSE(InMoreGames(Game::QVQuistelDraw));
  EXPECT_FALSE(data.GridItem->loadingWidgetGroup->activeSelf());
  EXPECT_TRUE(data.GridItem->button->interactable);
  EXPECT_EQ(dynamic_cast<Descriptive*>(data.ListItem.Get())->buttonLabel->text, "Play");
  EXPECT_THAT(setup().YourGames(), ::testing::Contains(Game::QVQuistelDraw));  // the row was rebuilt
  EXPECT_EQ(polls, 0);  // a download is not a launch
}

TEST_F(LaunchTest, AGameWhoseContentCannotBeFetchedEndsInTheDownloadFailureText) {
  using Descriptive = Universal::App::Game::Items::MotherDescriptiveGameItem;
  BootSignedIn();
  Search("dravik");
  for (bool connected : {true, false}) {
    SetConnected(connected);
    CloseAlert();
    ASSERT_TRUE(engine.Click(TilePath(Game::QVDravikDraw)));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(UserAlert::Current()->heading, "Alert");
    EXPECT_EQ(AlertMessage(), "There was a problem adding\nDravik Draw Poker to your library.");
    EXPECT_EQ(UserAlert::Current()->confirmLabel, "OK");
    auto& data = DataOf(Game::QVDravikDraw);
    EXPECT_TRUE(InMoreGames(Game::QVDravikDraw));
    EXPECT_FALSE(data.GridItem->loadingWidgetGroup->activeSelf());
    EXPECT_TRUE(data.GridItem->button->interactable);  // the player may try again
    // and the list item offers it again instead of still reading "Adding..."
    EXPECT_EQ(dynamic_cast<Descriptive*>(data.ListItem.Get())->buttonLabel->text, "Add to Library");
  }
  EXPECT_EQ(ActiveScene(), HubScene::kName);
}

TEST_F(LaunchTest, StartingAGameWhoseContentIsNotInThisBuildEndsInTheDownloadFailureText) {
  Boot();  // the free game counts as downloaded, but its root scene is not built here
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/FreeGame/PlayFreeBtn"));
  EXPECT_EQ(AlertMessage(), "There was a problem adding\nHalvory Poker to your library.");
  engine.Step(5);
  EXPECT_EQ(ActiveScene(), HubScene::kName);
  EXPECT_FALSE(Loader::Instance()->IsLoadSlotTaken());
}

TEST_F(LaunchTest, TheFreeGameCountsAsDownloadedAndItsButtonsStartOneLaunchPerPress) {
  Engine::Addressables::RegisterScene("Halvory_ROOT", [](Engine::Scene& scene) { scene.CreateRoot("HalvoryTable"); });
  glendorBuilt = false;
  Boot();
  EXPECT_TRUE(DataOf(Game::Halvory3510).IsCached);
  EXPECT_TRUE(InLibrary(Game::Halvory3510));
  // The visitor area switched off and on again still binds its button once.
  Engine::GameObject* anon = engine.Find("Mother/GamesPanel/AnonContent");
  anon->SetActive(false);
  anon->SetActive(true);
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/FreeGame/PlayFreeBtn"));
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(Opens("Halvory_ROOT"));
}

TEST_F(LaunchTest, AGameWithoutACatalogueEntryIsReportedAndNothingStarts) {
  Boot();
  GameLoader::Instance()->LoadGame(Game::KenoClassic);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Game not found KenoClassic"));
  EXPECT_EQ(polls, 0);
}

TEST_F(LaunchTest, DeliveredArtworkIsReleasedOnceAndOtherSpritesAreLeftAlone) {
  Boot();
  const int held = AddressableLoader::LoadedSpriteCount();
  EXPECT_GT(held, 0);  // every tile received its artwork
  const Engine::Sprite glass = DataOf(Game::Pimsell).GridItem->glassImg->sprite;
  ASSERT_TRUE(glass);
  AddressableLoader::UnloadSpriteInstance(Engine::Sprite::Named("card_AS"));
  EXPECT_EQ(AddressableLoader::LoadedSpriteCount(), held);
  AddressableLoader::UnloadSpriteInstance(glass);
  AddressableLoader::UnloadSpriteInstance({});
  EXPECT_EQ(AddressableLoader::LoadedSpriteCount(), held - 1);
  // Leaving the hub releases what its tiles still hold.
  Engine::SceneManager::Register("Elsewhere", -1, [](Engine::Scene& scene) { scene.CreateRoot("X"); });
  Loader::LoadScene("Elsewhere", true);
  ASSERT_TRUE(Opens("Elsewhere"));
  EXPECT_EQ(AddressableLoader::LoadedSpriteCount(), 0);
}

}  // namespace
