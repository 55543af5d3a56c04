// The hub's promotion tiles for every kind of player, and the contest panels fed by the fake backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/MotherAPI.h"
#include "community/hubpanels/HubPanels.h"
#include "community/links/ContestPanels.h"
#include "community/links/OpenURLHandler.h"
#include "engine/io/Bytes.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "tests/community/ClubWorld.h"

namespace Common::Mother {
namespace {

using Common::Community::CommunityHooks;
using Common::Community::Testing::ClubWorld;
using Common::Core::AppHooks;
using Common::Core::API::Endpoint;
using Common::Core::API::HeroData;
using Common::Core::API::MotherAPI;
using Common::Core::API::Testing::ScriptedReply;

class HubPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppHooks::hub.OpenSignUpForm = [this] { clicks.push_back("sign-up"); };
    CommunityHooks::hub.LoadFreeGame = [this] { clicks.push_back("free game"); };
    club.world.engine.LoadScene(
        "Panels",
        [this](Engine::Scene& scene) {
          Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
          heroes = canvas->AddComponent<HeroesInterface>();
          for (int i = 0; i < 3; ++i)
            heroes->heroImages.emplace_back(Engine::UI::NewImage(canvas, "Tile" + std::to_string(i), "", Engine::UI::Fill()));
          heroes->anonHeroes = {"hero_a", "hero_b"};
          for (int i = 0; i < 2; ++i) {
            heroes->anonHeroCaptions.emplace_back(
                Engine::UI::NewRect(heroes->heroImages[static_cast<size_t>(i)]->gameObject(), "Caption", Engine::UI::Fill())->gameObject());
          }
          auto panel = [&](const char* name) {
            Engine::GameObject* object = Engine::UI::NewRect(canvas, name, Engine::UI::Fill())->gameObject();
            auto* contest = object->AddComponent<ContestInterface>();
            contest->gameNameText = Engine::UI::NewText(object, "Name", "", Engine::UI::Fill());
            contest->gameImage = Engine::UI::NewImage(object, "Picture", "", Engine::UI::Fill());
            return contest;
          };
          contests = canvas->AddComponent<ContestInterfaceManager>();
          contests->dailyContestInterface = panel("Daily");
          contests->weeklyContestInterface = panel("Weekly");
        },
        2);
    club.world.engine.Step(2);  // the tiles' first frame
  }
  void Tiles(std::vector<HeroData> list) { MotherAPI::onHeroesDownloaded(std::move(list)); }

  ClubWorld club;
  HeroesInterface* heroes = nullptr;
  ContestInterfaceManager* contests = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(HubPanelsTest, TheBuiltInTilesShowFirstAndAnAnonymousPlayerCanUseOnlyTheThirdTile) {
  EXPECT_EQ(heroes->heroImages[0]->sprite.name, "hero_a");
  EXPECT_FALSE(heroes->heroImages[2]->gameObject()->activeSelf());  // no built-in picture for it

  heroes->HeroClicked(0);  // not signed in, no list: the sign-up form
  EXPECT_EQ(clicks, std::vector<std::string>{"sign-up"});

  club.SignIn(5);  // an anonymous device account
  Tiles({{"1", "", "[defaultgame]", false}, {"2", "", "", false}, {"3", "", "[defaultgame]", false},
         {"4", "", "", false}, {"5", "", "", false}});  // more tiles than slots
  clicks.clear();
  for (int i = 0; i < 5; ++i) heroes->HeroClicked(i);
  EXPECT_EQ(clicks, (std::vector<std::string>{"sign-up", "sign-up", "free game", "sign-up", "sign-up"}));

  club.player.accountLevel = "b";  // a registered player uses every tile
  clicks.clear();
  for (int i = 0; i < 3; ++i) heroes->HeroClicked(i);
  EXPECT_EQ(clicks, (std::vector<std::string>{"free game", "free game"}));
}

TEST_F(HubPanelsTest, ABuiltInTilesCaptionShowsOnlyWithItsBuiltInPicture) {
  auto captionShown = [&](size_t i) { return heroes->anonHeroCaptions[i]->activeSelf(); };
  EXPECT_TRUE(captionShown(0));
  EXPECT_TRUE(captionShown(1));
  club.SignIn(5);
  Tiles({{"1", "", "", false}});  // one tile: the second slot leaves the carousel
  EXPECT_TRUE(captionShown(0));
  EXPECT_FALSE(captionShown(1));
  heroes->OnHeroImage("site_tile", 0);  // the site's own picture carries its own words
  EXPECT_FALSE(captionShown(0));
  heroes->ShowAnonHeroes();  // as after a logout
  EXPECT_TRUE(captionShown(0));
  EXPECT_TRUE(captionShown(1));
}

TEST_F(HubPanelsTest, ContestsAreParsedAndTheirPicturesFetchedAndShown) {
  const Engine::Bytes png = Engine::Texture2D(2, 2, Engine::Color::white()).EncodePng();
  const std::string body(png.begin(), png.end());
  club.world.backend.ReplyAt("img/daily.png", ScriptedReply::Content(body, "image/png"));
  club.world.backend.ReplyAt("img/weekly.png", ScriptedReply::Content(body, "image/png"));
  club.world.backend.Reply(Endpoint::Contests, ScriptedReply::Json(
      R"({"success":true,"daily":{"gamename":"Glendor Draw","blurb":"Today","gameImage":"/img/daily.png"},)"
      R"("weekly":[{"gamename":"Quistel Draw","blurb":"Week","gameImage":"/img/weekly.png"}]})"));
  contests->RefreshContests();
  ASSERT_TRUE(club.world.StepUntilReal([&] {
    return contests->weeklyContestInterface->gameImage->gameObject()->activeSelf() &&
           contests->dailyContestInterface->gameImage->gameObject()->activeSelf();
  }));
  EXPECT_EQ(contests->dailyContestInterface->gameNameText->text, "Glendor Draw");
  EXPECT_EQ(contests->weeklyContestInterface->gameNameText->text, "Quistel Draw");
  EXPECT_NE(Engine::SpriteCatalog::PictureOf(contests->dailyContestInterface->gameImage->sprite.name), nullptr);

  // Back online with the reply held: nothing is asked again.
  const size_t asked = club.world.backend.RequestsTo(Endpoint::Contests).size();
  contests->InternetAccessible(false);
  contests->InternetAccessible(true);
  club.Settle();
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::Contests).size(), asked);
}

}  // namespace
}  // namespace Common::Mother
