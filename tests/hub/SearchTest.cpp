// The hub's search: a case-insensitive substring of the display name and search terms, both groups at once, the
// empty text showing everything again, a tab change re-applying the text, and hidden games staying hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "hub/app/AppConfig.h"
#include "hub/app/MotherGameSearch.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::Game;
using Redesign::App::AppConfig;
using Redesign::App::GameConfig;
using HubTesting::HubWorld;

namespace {

class SearchTest : public ::testing::Test, public HubWorld {
 protected:
  void SetUp() override {
    Boot();
    SignIn();
    OpenAllGames();
  }
  // The games whose grid and list items both show; a game whose two items disagree is reported by name.
  std::vector<Game> Visible() const {
    std::vector<Game> games;
    for (const auto& data : setup().AllGameDatas) {
      const bool grid = data->GridItem->gameObject()->activeSelf();
      EXPECT_EQ(grid, data->ListItem->gameObject()->activeSelf()) << data->GameName();
      if (grid) games.push_back(data->Game());
    }
    return games;
  }
  Redesign::App::MotherGameSearch& search() const {
    return *engine.Find(kGamesView)->GetComponent<Redesign::App::MotherGameSearch>();
  }
};

TEST_F(SearchTest, TypingFiltersBothGroupsByNameAndSearchTerms) {
  struct Case {
    const char* text;
    std::vector<Game> visible;
  };
  const std::vector<Case> cases = {
      {"glendor", {Game::QVGlendorDraw, Game::SuperGlendor, Game::GlendorKeno, Game::SuperGlendorJackpots}},
      {"GLENDOR", {Game::QVGlendorDraw, Game::SuperGlendor, Game::GlendorKeno, Game::SuperGlendorJackpots}},
      {"kaldry", {Game::Kaldry}},
      {"dohven", {Game::Dohven}},
      {"single", {Game::Ostrel}},  // a search term that is not part of the name
      {"qqq", {}},                 // nothing contains it: every item of both groups goes
  };
  for (const Case& c : cases) {
    Search(c.text);
    EXPECT_EQ(Visible(), c.visible) << c.text;
  }
  Search("");
  EXPECT_EQ(Visible().size(), setup().AllGameDatas.size());
  EXPECT_TRUE(search().hiddenGames.empty());
}

TEST_F(SearchTest, ATabChangeShowsEverythingAndAppliesTheFieldAgain) {
  Search("kaldry");
  // Something else switched an item on meanwhile; the tab change puts the search back in charge.
  DataOf(Game::Pimsell).GridItem->gameObject()->SetActive(true);
  search().GameTabChanged();
  EXPECT_EQ(Visible(), std::vector<Game>{Game::Kaldry});
  search().ResetSearch(true);
  engine.Step();
  EXPECT_EQ(engine.Find(std::string(kGamesView) + "/SearchBar/SearchField")->GetComponent<Engine::InputField>()->text(), "");
  EXPECT_EQ(Visible().size(), setup().AllGameDatas.size());
}

TEST_F(SearchTest, AGameHiddenForThisAccountNeverComesBackThroughTheSearch) {
  AppConfig::UpdateGameAvailability(AppConfig::FindGame(Game::Kaldry), GameConfig::Availability::Hidden);
  EXPECT_FALSE(DataOf(Game::Kaldry).GridItem->gameObject()->activeSelf());
  Search("qqq");
  EXPECT_FALSE(DataOf(Game::Kaldry).GridItem->gameObject()->activeSelf());
  Search("");
  EXPECT_FALSE(DataOf(Game::Kaldry).GridItem->gameObject()->activeSelf());
  Search("kaldry");
  search().ResetSearch(false);
  EXPECT_FALSE(DataOf(Game::Kaldry).ListItem->gameObject()->activeSelf());
  // A developer account sees hidden games, through the search too.
  SignIn(true, true);
  Search("qqq");
  Search("kal");
  EXPECT_EQ(Visible(), std::vector<Game>{Game::Kaldry});
}

}  // namespace
