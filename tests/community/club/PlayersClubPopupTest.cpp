// The players-club pop-up opened by mouse over a sample player's data: the four tabs and their rows, the offline
// state and the way back, the info panel, the redeem buttons against the balance and NextRedeemable, and the
// achievements' lock tint and counters.
#include <gtest/gtest.h>

#include <string>

#include "backend/Connection.h"
#include "community/club/PlayersClubAPI_New.h"
#include "community/club/PlayersClubAchievementsInterface.h"
#include "community/club/PlayersClubRows.h"
#include "community/club/PlayersClubController.h"
#include "community/club/PlayersClubManager.h"
#include "community/club/PlayersClubPopup.h"
#include "community/club/PlayersClubRedeemablesInterface.h"
#include "community/club/RedeemInterface.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/loading/Loader.h"
#include "engine/io/Texture2D.h"
#include "tests/community/AdWorld.h"
#include "tests/support/LoopbackServer.h"

namespace Common::PlayersClub::Universal {
namespace {

using Common::Community::Testing::AdWorld;
using Interface::PlayersClubRedeemablesInterface;
using Loader = Common::Core::Loading::New::Loader;
using Tab = PlayersClubController::TabType;

// Ends in a slash because the helpers and tests append a path relative to the panel, such as
// "User/Balance/Value".
constexpr const char* kPanel = "PopupLoader/Content/PlayersClubPopup/Panel/";

// Each test gets a fresh fixture and so a fresh world, but ClubData and NextRedeemable are static
// and outlive it. SetUp therefore assigns ClubData anew, and a test that alters the sample changes
// only its own copy of the data.
class PlayersClubPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.club.SignIn(41);
    // Comes after the sign-in so that the sample replaces whatever ClubData held by then. It must
    // also precede Open(), since the tests expect the panel to show these figures as soon as it is
    // open.
    PlayersClubManager::ClubData = PlayersClubPopup::SampleData();
  }
  // Loads the pop-up on top of the running scene and waits for its controller to register itself.
  // If the wait runs out the result is null, which is why the tests assert on it before they touch
  // the panel.
  PlayersClubController* Open() {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClub, false, {});
    world.engine.StepUntil([] { return PlayersClubController::_instance() != nullptr; }, 30);
    // The wait ends as soon as the instance exists, so two more steps run before a test reads
    // texts or clicks.
    world.engine.Step(2);
    return PlayersClubController::_instance();
  }
  std::string Text(const std::string& path) const { return world.engine.TextOf(kPanel + path); }
  // A page counts as shown only when it is fully opaque, takes input and blocks the clicks behind
  // it. A missing object or CanvasGroup also gives false, so a false result alone does not tell a
  // hidden page from a mistyped path.
  bool Shown(const char* page) const {
    const Engine::GameObject* object = world.engine.Find(std::string(kPanel) + page);
    const auto* group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
    return group && group->alpha == 1 && group->interactable && group->blocksRaycasts;
  }

  AdWorld world;
};

// The figures must add up: 11,250 from play, 1,500 from referrals and 750 from other bonuses make
// the lifetime total of 13,500, and taking off the 1,000 already redeemed leaves the balance of
// 12,500.
TEST_F(PlayersClubPopupTest, TheUserTabShowsThePointsBySourceWithTheBalance) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown("User"));
  EXPECT_FALSE(Shown("Earn"));
  EXPECT_FALSE(world.engine.IsInteractable(std::string(kPanel) + "UserTab")) << "the shown tab's button is not usable";
  EXPECT_EQ(Text("User/LifetimeFromPlay/Value"), "11,250");
  EXPECT_EQ(Text("User/Referrals/Name"), "Referrals (3)");
  EXPECT_EQ(Text("User/Referrals/Value"), "1,500");
  EXPECT_EQ(Text("User/OtherBonuses/Value"), "750");
  EXPECT_EQ(Text("User/LifetimeTotal/Value"), "13,500");
  EXPECT_EQ(Text("User/Redeemed/Value"), "1,000");
  EXPECT_EQ(Text("User/Balance/Value"), "12,500");
}

TEST_F(PlayersClubPopupTest, TheEarnTabShowsWhatEachActionEarnsAndWhatIsDone) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "EarnTab"));
  EXPECT_TRUE(Shown("Earn"));
  EXPECT_FALSE(Shown("User"));
  EXPECT_EQ(Text("Earn/ReferFriend/Value"), "1,000 points");
  EXPECT_EQ(Text("Earn/UploadPhoto/Value"), "250 points");
  EXPECT_EQ(Text("Earn/LeaveReview/Value"), "500 points");
  EXPECT_EQ(Text("Earn/WatchAd/Name"), "Watch an ad (2)");
  // At 50 points a video the daily maximum of 250 is reached after five videos.
  EXPECT_EQ(Text("Earn/WatchAd/Value"), "50 points, maximum of 250 per day");
  // The photo is uploaded: its mark shows in place of the button; the review is not left yet.
  EXPECT_TRUE(world.engine.IsDrawn(std::string(kPanel) + "Earn/UploadPhoto/Completed"));
  EXPECT_FALSE(world.engine.IsDrawn(std::string(kPanel) + "Earn/UploadPhoto/Action"));
  EXPECT_TRUE(world.engine.IsDrawn(std::string(kPanel) + "Earn/LeaveReview/Action"));
}

TEST_F(PlayersClubPopupTest, RedeemableExactlyWhenTheBalanceCoversTheCost) {
  // A balance of 12,500: the 12,500 product can be redeemed, the next one up is the 40,000 product.
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "RedeemTab"));
  struct Row {
    const char* path;
    const char* name;
    const char* cost;
    bool redeemable;
  };
  // The second row is the boundary: its cost equals the balance, so it would turn unusable if the
  // comparison became strict. The other rows lie clearly on either side, at 5,000 below and at
  // 40,000 and 80,000 above.
  const Row rows[] = {{"Redeem/Redeemable0", "2 Gold Bars", "5,000 points", true},
                      {"Redeem/Redeemable1", "5 Gold Bars", "12,500 points", true},
                      {"Redeem/Redeemable2", "30 Gold Bars", "40,000 points", false},
                      {"Redeem/Redeemable3", "70 Gold Bars", "80,000 points", false}};
  for (const Row& row : rows) {
    EXPECT_EQ(Text(std::string(row.path) + "/Name"), row.name);
    EXPECT_EQ(Text(std::string(row.path) + "/Value"), row.cost);
    EXPECT_EQ(world.engine.IsInteractable(std::string(kPanel) + row.path + "/Redeem"), row.redeemable) << row.path;
  }
  // The list is shorter than the rows: the fifth row is hidden.
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "Redeem/Redeemable4")->activeSelf());
  // Compares the whole record, not just the cost. Both the 40,000 and the 80,000 product are out
  // of reach, and the nearer one must be picked.
  EXPECT_EQ(PlayersClubRedeemablesInterface::NextRedeemable, (RedeemableData{4, "30 Gold Bars", 40000}));

  // A press on a redeemable row asks for the confirmation of that product.
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "Redeem/Redeemable1/Redeem"));
  // The confirmation is a pop-up of its own that is not there right after the click, so its text
  // is read only once its instance exists.
  ASSERT_TRUE(world.engine.StepUntil([] { return Common::Core::AppUI::RedeemInterface::Instance() != nullptr; }, 30));
  world.engine.Step(2);
  EXPECT_EQ(world.engine.TextOf("PopupLoader/Content/PlayersClubRedeemPopup/Panel/Product"), "5 Gold Bars");
}

// With 500,000 points from play the balance is far above the dearest product, 80,000, so nothing
// is left to aim for. NextRedeemable is static and may still hold a product from an earlier
// opening, so opening the pop-up has to reset it and not merely leave it alone.
TEST_F(PlayersClubPopupTest, NextRedeemableIsAllZeroWhenEveryProductIsCovered) {
  PlayersClubManager::ClubData->UserData.pointsPlay = 500000;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(PlayersClubRedeemablesInterface::NextRedeemable, RedeemableData{});
}

TEST_F(PlayersClubPopupTest, AchievementsAreTintedByTheirLockAndCountTheirUnlocks) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "AchievementsTab"));
  const Engine::GameObject* grid = world.engine.Find(std::string(kPanel) + "Achievements/Grid");
  ASSERT_NE(grid, nullptr);
  // Three cases are told apart: never unlocked gives a half-transparent icon (127/255, about
  // 0.498), one unlock gives a full icon without a counter, and more than one gives a full icon
  // with the counter. The label's text is set even while the counter is hidden, hence the "0" and
  // "1" in rows that don't show it.
  struct Award {
    const char* name;
    float alpha;
    bool counterShown;
    const char* count;
  };
  // Five achievements: four-aces unlocked three times, high-roller once, the rest never.
  const Award awards[] = {{"Royal Flush", 127.0f / 255, false, "0"},
                          {"Four Aces", 1, true, "3"},
                          {"High Roller", 1, false, "1"},
                          {"Keno Catch", 127.0f / 255, false, "0"},
                          {"Streak", 127.0f / 255, false, "0"}};
  // Counts the rows found by name. Without the final check for five, an empty grid or renamed
  // awards would let the loop finish without comparing anything.
  int matched = 0;
  for (const auto& child : grid->children()) {
    const auto* row = child->GetComponent<PlayersClubAchievementItem>();
    if (!row || !child->activeSelf()) continue;
    for (const Award& award : awards) {
      // Rows are matched by their name, so the order of the grid's children does not matter here.
      if (row->nameLabel->text != award.name) continue;
      ++matched;
      EXPECT_NEAR(row->icon->color.a, award.alpha, 1e-4) << award.name;
      EXPECT_EQ(row->counter->activeSelf(), award.counterShown) << award.name;
      EXPECT_EQ(row->counterLabel->text, award.count) << award.name;
    }
  }
  EXPECT_EQ(matched, 5);
}

// The app's picture source, the web image cache, downloads an award's picture and the achievements tab shows it;
// a picture that can't be had leaves its row's placeholder.
TEST_F(PlayersClubPopupTest, AnAwardsPictureReachesItsRowThroughTheWebImageCache) {
  // Both lambdas capture this buffer by reference, so it has to be declared before the server and
  // outlive it.
  const Engine::Bytes png = Engine::Texture2D(8, 8, Engine::Color::FromBytes(200, 30, 30)).EncodePng();
  Engine::Testing::LoopbackServer pictures([&png](httplib::Server& server) {
    server.Get("/awards/four-aces.png", [&png](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
  });
  // The picture source is chosen before anything asks for a picture, so that the request further
  // down goes through the web cache.
  PlayersClubAPI_New::UseWebImageCache();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "AchievementsTab"));
  const auto* tab = world.engine.Find(std::string(kPanel) + "Achievements")->GetComponent<Interface::PlayersClubAchievementsInterface>();
  ASSERT_NE(tab, nullptr);
  // The next lines index the first two rows directly, so the size is asserted first.
  ASSERT_GE(tab->items.size(), 2u);
  const auto* first = dynamic_cast<const PlayersClubAchievementItem*>(tab->items[0].Get());
  const auto* second = dynamic_cast<const PlayersClubAchievementItem*>(tab->items[1].Get());
  ASSERT_TRUE(first && second);
  // Taken before the pictures are requested, so that the last check compares the second row with
  // its untouched state.
  const std::string placeholder = second->icon->sprite.name;

  // As the manager asks once the award list has come: one address per award, in the list's order.
  PlayersClubAPI_New::RequestImageCache({pictures.Url("/awards/four-aces.png"), pictures.Url("/awards/missing.png")},
                                        [](ImageCache cache) { PlayersClubManager::onAchievementsImageCacheUpdated.Raise(cache); });
  // The download runs over an actual loopback connection, hence the real-time wait. Addresses
  // belong to rows by position: the first one, which the server answers, fills the first row,
  // while the second has no route on the server and must leave its row as it was.
  ASSERT_TRUE(world.engine.StepUntilReal([&] { return first->icon->sprite.name.starts_with("club_award_"); }));
  EXPECT_EQ(second->icon->sprite.name, placeholder);
}

// The pop-up opens with no unlocks, and only then does the full sample arrive and get announced.
// The sample has two unlocked awards, yet every visible row must keep its locked tint, which pins
// that an open tab does not restyle its rows when new data comes.
TEST_F(PlayersClubPopupTest, AchievementsOpenedBeforeTheAwardsArrivedStayLocked) {
  PlayersClubManager::ClubData->UserAchievements = {};
  ASSERT_NE(Open(), nullptr);
  PlayersClubManager::ClubData = PlayersClubPopup::SampleData();
  PlayersClubManager::OnUpdatePlayersClubData();
  const Engine::GameObject* grid = world.engine.Find(std::string(kPanel) + "Achievements/Grid");
  for (const auto& child : grid->children()) {
    const auto* row = child->GetComponent<PlayersClubAchievementItem>();
    if (row && child->activeSelf()) {
      EXPECT_LT(row->icon->color.a, 1.0f) << row->nameLabel->text;
    }
  }
}

TEST_F(PlayersClubPopupTest, OfflineShowsNoTabAndTheConnectionBackShowsTheUserTab) {
  // Set before Open() so that the controller already finds the player offline when it starts.
  world.club.player.connected = false;
  PlayersClubController* club = Open();
  ASSERT_NE(club, nullptr);
  EXPECT_FALSE(club->ActiveTab().has_value());
  for (const char* page : {"User", "Earn", "Redeem", "Achievements"}) EXPECT_FALSE(Shown(page)) << page;
  for (const char* tab : {"UserTab", "EarnTab", "RedeemTab", "AchievementsTab"})
    EXPECT_FALSE(world.engine.IsInteractable(std::string(kPanel) + tab)) << tab;
  EXPECT_EQ(Text("Info/Box/Text"), "Connect to the Internet to view Players Club.");
  // Offline, the message can't be pressed away, unlike the same panel when a row's info button
  // opened it.
  EXPECT_FALSE(world.engine.IsInteractable(std::string(kPanel) + "Info"));

  // The flag changes before the event is raised, so that a listener asking for the connection
  // state already gets the new answer.
  world.club.player.connected = true;
  Common::Core::API::Connection::onNetworkStateChange.Raise(true);
  world.engine.Step();
  EXPECT_EQ(club->ActiveTab(), Tab::User);
  EXPECT_TRUE(Shown("User"));
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "Info")->activeSelf()) << "the open info panel closes";
}

TEST_F(PlayersClubPopupTest, AnInfoButtonExplainsItsRowOnLinesOfItsOwn) {
  ASSERT_NE(Open(), nullptr);
  auto* row = world.engine.Find(std::string(kPanel) + "User/Balance")->GetComponent<PlayersClubItem>();
  // The doubled backslash puts two characters, a backslash and an n, into the text, as data
  // written in an escaped form would have them. The panel must turn the pair into a real line
  // break, which the expected string contains.
  row->infoText = "Spend it\\non rewards";
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "User/Balance/Info"));
  EXPECT_EQ(world.engine.RichTextOf(std::string(kPanel) + "Info/Box/Text"), "Spend it\non rewards");
  // The panel is its own close button: a press on it hides it again.
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "Info"));
  EXPECT_FALSE(world.engine.Find(std::string(kPanel) + "Info")->activeSelf());
}

TEST_F(PlayersClubPopupTest, CloseUnloadsThePopUp) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "Close"));
  world.engine.Step(2);
  // Closing has to unload the scene and not just hide it, so both the controller's instance and
  // the panel's object must be gone.
  EXPECT_EQ(PlayersClubController::_instance(), nullptr);
  EXPECT_EQ(world.engine.Find("PopupLoader/Content/PlayersClubPopup"), nullptr);
}

}  // namespace
}  // namespace Common::PlayersClub::Universal
