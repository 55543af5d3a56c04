// The hub's community panels in their places, for a signed-in player online: the big hit, the ticker, the contests,
// the side area and the promotion tiles cover nothing a player presses in any games view (every tile of the grid in
// view, every row's About and the row itself in the list), and each of the players club's own buttons takes its
// press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "tests/hub/HubWorld.h"

namespace {

using Common::Core::Game;
using HubTesting::HubWorld;

class CommunityPanelsPlaceTest : public ::testing::Test, public HubWorld {
 protected:
  void SetUp() override {
    history = {Game::QVGlendorDraw, Game::Halvory3510};
    SignIn(true);
    Boot();
    // The login shows the big hit's panel (it says it is loading until its picture comes).
    Common::Core::API::UserAPI::onLogin.Raise();
    engine.Step(3);
  }

  // Whether a press at the centre of the object at `at` lands on `target` or on something inside it.
  bool PressLandsOn(const std::string& at, const std::string& target) const {
    const Engine::GameObject* wanted = engine.Find(target);
    if (wanted == nullptr || engine.Find(at) == nullptr) return false;
    for (const Engine::GameObject* hit = engine.ObjectAt(engine.ScreenCenterOf(at)); hit; hit = hit->parent())
      if (hit == wanted) return true;
    return false;
  }
  bool TakesItsPress(const std::string& path) const { return PressLandsOn(path, path); }
  // The items of a group's grid or list whose centre lies inside the scroll view's window.
  std::vector<std::string> ItemsInView(const char* list) const {
    Engine::GameObject* viewport = engine.Find(std::string(kGroups).substr(0, std::string(kGroups).rfind('/')));
    const Engine::Rect window = Engine::RectTransform::On(*viewport).ScreenRect();
    std::vector<std::string> paths;
    for (const char* group : {"Library", "MoreGames"}) {
      const std::string parent = std::string(kGroups) + "/" + group + "/" + list;
      for (const auto& child : engine.Find(parent)->children()) {
        const std::string path = parent + "/" + child->name();
        if (child->activeSelf() && window.Contains(engine.ScreenCenterOf(path))) paths.push_back(path);
      }
    }
    return paths;
  }
};

TEST_F(CommunityPanelsPlaceTest, NothingCoversATileOfTheGridOrAButtonOfTheList) {
  OpenAllGames();
  const std::vector<std::string> tiles = ItemsInView("Grid");
  ASSERT_GE(tiles.size(), 6u) << "the library and a row of more games in view";
  for (const std::string& tile : tiles) EXPECT_TRUE(TakesItsPress(tile)) << tile;

  ASSERT_TRUE(engine.Click("Mother/GamesPanel/GamesContent/SearchBar/ListViewBtn"));
  engine.Step(3);
  const std::vector<std::string> rows = ItemsInView("List");
  ASSERT_GE(rows.size(), 3u);
  for (const std::string& row : rows) {
    EXPECT_TRUE(PressLandsOn(row + "/Action", row)) << row << ": a press on Play is the row's";
    EXPECT_TRUE(TakesItsPress(row + "/About")) << row;
  }
}

TEST_F(CommunityPanelsPlaceTest, ThePlayersClubsOwnButtonsEachTakeTheirPress) {
  ASSERT_TRUE(engine.Click("Mother/MobileHeader/PlayersClubBtn"));
  engine.Step(30);
  for (const char* button : {"Card/FacebookBtn", "Card/TwitterBtn", "Contests/ContestsBtn", "Contests/TourneyBtn",
                             "Heroes/Carousel/Viewport/Content/Hero0", "Leaderboard/PlayLeaderGameBtn"})
    EXPECT_TRUE(TakesItsPress(std::string("Mother/PlayersClubPanel/") + button)) << button;
}

}  // namespace
