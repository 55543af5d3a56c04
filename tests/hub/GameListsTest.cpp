// The hub's game lists: the title order of the groups, availability crossed with the developer flag, the
// your-games row, the stored view choice and the group titles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/Connection.h"
#include "engine/io/Prefs.h"
#include "foundation/catalogue/GameData.h"
#include "hub/app/AppConfig.h"
#include "hub/rewrite/AllGamesGameGroup.h"
#include "hub/rewrite/MotherGameGroup.h"
#include "hub/rewrite/TitleOrder.h"
#include "hub/universal/MotherDescriptiveGameItem.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::Game;
using Common::Core::GameData;
using Redesign::App::AppConfig;
using Redesign::App::GameConfig;
using Rewrite::MotherGameSetup;
using HubTesting::HubWorld;
using ::testing::ElementsAre;

namespace {

class GameListsTest : public ::testing::Test, public HubWorld {
 protected:
  void RegisterRoots(std::initializer_list<const char*> addresses) {
    for (const char* address : addresses)
      Engine::Addressables::RegisterScene(address, [](Engine::Scene& scene) { scene.CreateRoot("Table"); });
  }
  // The object names of a group's grid items in sibling order, as the player reads them.
  static std::vector<std::string> Shown(const Engine::GameObject& content) {
    std::vector<std::string> names;
    for (const auto& child : content.children()) names.push_back(child->name());
    return names;
  }
};

TEST(TitleOrderTest, TitlesSortAsAReaderOfListsExpects) {
  struct Case {
    const char* before;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"Brondel Poker", "dohven Poker"},       // case does not decide between letters
      {"Glendor Draw", "Glendor Draw Poker"},  // a prefix first
      {"Halvory 100", "Halvory Poker"},        // digits before letters
      {"Super Gastrel", "SuperGlendor"},       // a blank before a letter
      {"tessaly", "Tessaly"},                  // equal but for case: lower case first
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Rewrite::TitleLess(c.before, c.after)) << c.before << " < " << c.after;
    EXPECT_FALSE(Rewrite::TitleLess(c.after, c.before)) << c.after << " !< " << c.before;
  }
  EXPECT_FALSE(Rewrite::TitleLess("Ostrel", "Ostrel"));
}

TEST_F(GameListsTest, EveryGameIsListedOnceInTitleOrderAndTheGamesOnTheDeviceFormTheLibrary) {
  Boot();
  const auto& library = *setup().library;
  const auto& more = *setup().allGames;
  // Glendor's root scene is built and the free game counts as downloaded; the rest wait in more games.
  EXPECT_THAT(Shown(*library.gridContent), ElementsAre("Glendor Draw Poker 3", "Halvory Poker Halvory"));
  EXPECT_THAT(Shown(*library.listContent), ElementsAre("Glendor Draw Poker 3", "Halvory Poker Halvory"));
  EXPECT_EQ(library.GameCount() + more.GameCount(), GameData::kRecordCount);
  const std::vector<std::string> names = Shown(*more.gridContent);
  ASSERT_EQ(names.size(), static_cast<size_t>(GameData::kRecordCount - 2));
  for (size_t i = 1; i < names.size(); ++i) EXPECT_FALSE(Rewrite::TitleLess(names[i], names[i - 1])) << names[i];
  EXPECT_EQ(names.front(), "Ardemon Poker");
  EXPECT_EQ(Shown(*more.listContent), names);
  // The two titles: the library's fixed one, and the invitation to add games while the backend answers.
  SignIn();
  OpenAllGames();
  EXPECT_EQ(engine.TextOf(std::string(kGroups) + "/Library/Title"), "Your Library - Play Anywhere, Offline");
  EXPECT_EQ(engine.TextOf(std::string(kGroups) + "/MoreGames/Title"), Rewrite::AllGamesGameGroup::kOnlineTitle);
  SetConnected(false);
  Common::Core::API::Connection::onNetworkStateChange.Raise(false);
  EXPECT_EQ(engine.TextOf(std::string(kGroups) + "/MoreGames/Title"), Rewrite::AllGamesGameGroup::kOfflineTitle);
  EXPECT_EQ(Rewrite::AllGamesGameGroup::TitleFor(0, true), "");
}

TEST_F(GameListsTest, AvailabilityCrossedWithTheDeveloperFlag) {
  struct Case {
    bool dev;
    GameConfig::Availability availability;
    bool itemsActive;
    bool badge;
  };
  const std::vector<Case> cases = {
      {false, GameConfig::Availability::Hidden, false, false},
      {false, GameConfig::Availability::Available, true, false},
      {true, GameConfig::Availability::Hidden, true, true},
      {true, GameConfig::Availability::Available, true, false},
  };
  Boot();
  for (const Case& c : cases) {
    SignIn(true, c.dev);
    AppConfig::UpdateGameAvailability(AppConfig::FindGame(Game::QVGlendorDraw), c.availability);
    auto& data = DataOf(Game::QVGlendorDraw);
    const std::string label = std::string(c.dev ? "developer " : "ordinary ") + NameOf(c.availability);
    EXPECT_EQ(data.GridItem->gameObject()->activeSelf(), c.itemsActive) << label;
    EXPECT_EQ(data.ListItem->gameObject()->activeSelf(), c.itemsActive) << label;
    EXPECT_EQ(data.GridItem->devBadge->activeSelf(), c.badge) << label;
    // A hidden game leaves the library of an ordinary account.
    EXPECT_EQ(InLibrary(Game::QVGlendorDraw), c.dev || c.availability == GameConfig::Availability::Available) << label;
    // Back to the state of a fresh hub for the next case.
    AppConfig::UpdateGameAvailability(AppConfig::FindGame(Game::QVGlendorDraw), GameConfig::Availability::Available);
    if (!InLibrary(Game::QVGlendorDraw)) setup().library->AddGame(data);
    data.SetGameItemsEnabled(true);
    data.SetDevGame(false);
  }
}

TEST_F(GameListsTest, TheYourGamesRowLeadsWithTheMostRecentlyPlayedGame) {
  RegisterRoots({"Quistel_ROOT", "Dravik_ROOT", "Pimsell_ROOT"});
  // Played Pimsell, then Dravik, then Glendor last: the history reads most recent first.
  history = {Game::QVGlendorDraw, Game::QVDravikDraw, Game::Pimsell, Game::Kaldry /* not on the device */};
  Boot();
  EXPECT_THAT(setup().YourGames(), ElementsAre(Game::QVGlendorDraw, Game::QVDravikDraw, Game::Pimsell));
  EXPECT_EQ(engine.Find("Mother/GamesPanel/MemberContent/YourGames")->childCount(), 3);
  // Without history the cached games follow in catalogue order, three at most.
  history.clear();
  MotherGameSetup::RepopulateYourGames();
  engine.Step(2);
  EXPECT_THAT(setup().YourGames(), ElementsAre(Game::QVGlendorDraw, Game::QVQuistelDraw, Game::QVDravikDraw));
}

TEST_F(GameListsTest, TheFreeGameFillsTheRowAloneAndEvenWhenHidden) {
  glendorBuilt = false;  // nothing but the free game on the device
  Boot();
  EXPECT_THAT(setup().YourGames(), ElementsAre(Game::Halvory3510));
  AppConfig::UpdateGameAvailability(AppConfig::FindGame(Game::Halvory3510), GameConfig::Availability::Hidden);
  MotherGameSetup::RepopulateYourGames();
  engine.Step(2);
  EXPECT_THAT(setup().YourGames(), ElementsAre(Game::Halvory3510));
}

TEST_F(GameListsTest, TheViewChoiceIsKeptAcrossARestart) {
  Boot();
  SignIn();
  OpenAllGames();
  EXPECT_FALSE(engine.IsInteractable(std::string(kGamesView) + "/SearchBar/GridViewBtn"));
  ASSERT_TRUE(engine.Click(std::string(kGamesView) + "/SearchBar/ListViewBtn"));
  engine.Step();
  EXPECT_EQ(setup().CurrentView, MotherGameSetup::ViewType::List);
  EXPECT_TRUE(engine.IsDrawn(TilePath(Game::QVGlendorDraw, true)));
  EXPECT_FALSE(engine.Find(std::string(kGroups) + "/Library/Grid")->activeSelf());
  EXPECT_EQ(Engine::Prefs::GetInt(MotherGameSetup::kViewTypeKey), 1);

  ReturnToHub();
  EXPECT_EQ(setup().CurrentView, MotherGameSetup::ViewType::List);
  EXPECT_FALSE(engine.IsInteractable(std::string(kGamesView) + "/SearchBar/ListViewBtn"));
  EXPECT_TRUE(engine.IsInteractable(std::string(kGamesView) + "/SearchBar/GridViewBtn"));
}

TEST_F(GameListsTest, ListRowsShowTheirDescriptionAndTheirActionForTheCacheState) {
  using Item = Universal::App::Game::Items::MotherDescriptiveGameItem;
  Engine::Prefs::SetString(Item::DescriptionKey(GameData::GetGameId(Game::QVGlendorDraw)), "Three hands at once.");
  Boot();
  auto* glendor = dynamic_cast<Item*>(DataOf(Game::QVGlendorDraw).ListItem.Get());
  auto* quistel = dynamic_cast<Item*>(DataOf(Game::QVQuistelDraw).ListItem.Get());
  ASSERT_TRUE(glendor && quistel);
  EXPECT_EQ(glendor->descriptionLabel->text, "Three hands at once.");
  EXPECT_EQ(glendor->buttonLabel->text, "Play");
  EXPECT_EQ(quistel->buttonLabel->text, "Add to Library");
  // A description that was not stored is asked of the server, and shown when it arrives.
  EXPECT_TRUE(Has("game info " + std::to_string(GameData::GetGameId(Game::QVQuistelDraw))));
  EXPECT_FALSE(Has("game info " + std::to_string(GameData::GetGameId(Game::QVGlendorDraw))));
  MotherGameSetup::OnGameInfoReceived(GameData::GetGameId(Game::QVQuistelDraw), "Five hands.");
  EXPECT_EQ(quistel->descriptionLabel->text, "Five hands.");
  quistel->OpenDescription();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Common::Core::AppUI::Universal::UserAlert::Current()->heading, "Quistel Draw Poker");
  EXPECT_EQ(Common::Core::AppUI::Universal::UserAlert::Current()->message, "Five hands.");
  EXPECT_EQ(Common::Core::AppUI::Universal::UserAlert::Current()->confirmLabel, "Close");
}

TEST_F(GameListsTest, OfflineNoDescriptionIsAskedForUntilTheConnectionIsBack) {
  const std::string quistel = "game info " + std::to_string(GameData::GetGameId(Game::QVQuistelDraw));
  const auto askedForAny = [this] {
    return std::any_of(journal.begin(), journal.end(), [](const std::string& line) { return line.starts_with("game info "); });
  };
  SetConnected(false);
  Boot();
  ReturnToHub();  // a second visit asks nothing either
  EXPECT_FALSE(askedForAny());
  SetConnected(true);
  Common::Core::API::Connection::onNetworkStateChange.Raise(true);
  EXPECT_TRUE(Has(quistel));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), quistel), 1);
}

}  // namespace
