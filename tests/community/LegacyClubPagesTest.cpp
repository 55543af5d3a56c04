// The older players-club panel played by mouse: the tabs, the signed-out content after a logout, and each
// page's texts refilled by every data announcement ("Completed", the review done text, the products the
// balance covers, the locked and unlocked achievements).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/legacyclub/AchievementHandler.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "community/legacyclub/PlayersClubPanel.h"
#include "community/legacyclub/RedeemPointsInterface.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/io/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

using namespace Common::Mother::Gamification;
using Common::Community::CommunityHooks;
using Common::Core::API::UserAPI;
using Tab = PlayersClubInterface::TabType;

namespace {

constexpr const char* kPanel = "Canvas/PlayersClub";
// The pages a signed-in user sees; the signed-out message lives beside this branch, under
// Content/SignedOut.
constexpr const char* kPages = "Canvas/PlayersClub/Content/SignedIn";

// Goes through the same parser as the stored copy. A typing error in a test's JSON fails that test
// here with the text printed, and an empty record lets it run on.
PlayersClubManager::ClubData Record(const char* json) {
  auto record = PlayersClubManager::ClubData::FromJson(json);
  EXPECT_TRUE(record.has_value()) << json;
  return record.value_or(PlayersClubManager::ClubData{});
}

class LegacyClubPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The login is stored before the panel is built, so the panel comes up with its signed-in
    // content.
    SetLogin(42, "tok");
    engine.LoadScene("Mother", [this](Engine::Scene& scene) {
      Engine::UI::NewCamera(scene);
      panel = PlayersClubPanel::Build(Engine::UI::NewCanvas(scene, "Canvas"));
    });
    engine.Step(2);
  }
  // Raises the manager's event directly, with no fetch behind it, so the pages have to fill
  // themselves from the announced record alone. The step lets the change take effect before texts
  // are read.
  void Announce(const char* json) {
    PlayersClubManager::OnPlayersClubDataUpdated.Raise(Record(json));
    engine.Step();
  }
  std::string Page(const std::string& path) const { return std::string(kPages) + "/" + path; }
  // Pages are switched through the alpha of their CanvasGroup, so a hidden page can still be found
  // by path. The path must exist, as the result of Find is used unchecked.
  float Alpha(const char* group) const {
    return engine.Find(Page(group))->GetComponent<Engine::CanvasGroup>()->alpha;
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  static void SetLogin(int qvid, const char* token) {
    Common::Core::API::LoginResponse login;
    login.success = true;
    login.qvid = qvid;
    login.token = token;
    Common::Core::API::Persistence::SetLogin(login);
  }
  // Set by the scene callback in SetUp; the panel belongs to the scene, not to the fixture.
  PlayersClubInterface* panel = nullptr;
};

TEST_F(LegacyClubPagesTest, TabsSwitchPagesAndALogoutShowsTheSignedOutContentOnYourPoints) {
  EXPECT_EQ(panel->ActiveTab(), Tab::YourPoints);
  // The button of the open tab is disabled, which marks it as current and prevents choosing it
  // again.
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/YourPointsTab"));
  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/RedeemPointsTab"));
  EXPECT_EQ(panel->ActiveTab(), Tab::RedeemPoints);
  EXPECT_EQ(Alpha("RedeemPoints"), 1.0f);
  EXPECT_EQ(Alpha("YourPoints"), 0.0f);
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/RedeemPointsTab"));
  EXPECT_TRUE(engine.IsInteractable(std::string(kPanel) + "/YourPointsTab"));
  // Alpha alone could be right while the content is not, so an element from each page is checked
  // for being drawn.
  EXPECT_TRUE(engine.IsDrawn(Page("RedeemPoints/Heading")));
  EXPECT_FALSE(engine.IsDrawn(Page("YourPoints/Balance/Value")));

  // The stored login goes first and the event follows, so handlers that look up the user already
  // find none.
  Common::Core::API::Persistence::SetLogin(std::nullopt);
  UserAPI::onLogout.Raise();
  engine.Step();
  // The logout came while Redeem Points was open, so this checks a real move back to the first
  // tab.
  EXPECT_EQ(panel->ActiveTab(), Tab::YourPoints);
  EXPECT_TRUE(engine.IsDrawn("Canvas/PlayersClub/Content/SignedOut/Message"));
  EXPECT_FALSE(engine.IsDrawn(Page("YourPoints/Balance/Value")));

  // The same order for the way back: store the login, then announce it.
  SetLogin(42, "tok");
  UserAPI::onLogin.Raise();
  engine.Step();
  EXPECT_FALSE(engine.IsDrawn("Canvas/PlayersClub/Content/SignedOut/Message"));
  EXPECT_TRUE(engine.IsDrawn(Page("YourPoints/Balance/Value")));
}

TEST_F(LegacyClubPagesTest, YourPointsShowsEachSourceAndTheBalance) {
  // Lifetime is the sum of the three sources, 12480 + 1500 + 650 = 14,630, and the balance takes
  // off the 4000 redeemed: 10,630. Neither total is in the JSON, so the page has to work them out.
  Announce(R"({"userData":{"success":true,"referrals":3,"pointsPlay":12480,"pointsRefer":1500,"pointsOther":650,
               "redeemed":4000}})");
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"FromPlay/Value", "12,480"}, {"Referrals/Title", "Referrals (3)"}, {"Referrals/Value", "1,500"},
      {"Other/Value", "650"},       {"Lifetime/Value", "14,630"},        {"Redeemed/Value", "4,000"},
      {"Balance/Value", "10,630"},
  };
  for (const auto& [path, text] : expected) EXPECT_EQ(engine.TextOf(Page(std::string("YourPoints/") + path)), text) << path;

  ASSERT_TRUE(engine.Click(Page("YourPoints/Referrals/InfoButton")));
  EXPECT_EQ(engine.TextOf(Page("YourPoints/Info/Box/Text")), "This is how many friends you've referred.");
  // The click lands on the info overlay itself, not on a close button; that is enough to dismiss
  // it.
  ASSERT_TRUE(engine.Click(Page("YourPoints/Info")));
  EXPECT_FALSE(engine.IsDrawn(Page("YourPoints/Info/Box/Text")));
}

TEST_F(LegacyClubPagesTest, EarnPointsShowsWhatIsDoneAndCompletedOnceTheDaysVideosAreUsed) {
  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/EarnPointsTab"));
  // This is a fragment and not a whole JSON object: it is appended after the userData member, and
  // the closing brace added there completes the record. Both announcements share it, so only the
  // user's progress changes between them.
  const char* const earn = R"("earnData":{"success":true,"photo":250,"referral":500,"feedback":200,
      "rewardedVideo":25,"videoMax":5})";
  Announce((std::string(R"({"userData":{"success":true,"photo":0,"feedback":0,"videos":4},)") + earn + "}").c_str());
  EXPECT_EQ(engine.TextOf(Page("EarnPoints/WatchAd/Title")), "Watch an ad (4)");
  // The daily maximum is worked out from the data: 25 points times videoMax 5 gives 125.
  EXPECT_EQ(engine.TextOf(Page("EarnPoints/WatchAd/Reward")), "25 points, maximum of 125 points per day");
  EXPECT_EQ(engine.TextOf(Page("EarnPoints/ReferFriend/Reward")), "500 points");
  // At 4 of 5 videos one is left, so the button stays and the done text is hidden.
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/WatchAd/Button")));
  EXPECT_FALSE(engine.IsDrawn(Page("EarnPoints/WatchAd/Done")));
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/LeaveReview/Button")));
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/UploadPhoto/Button")));
  EXPECT_FALSE(engine.IsDrawn(Page("EarnPoints/UploadPhoto/Done")));

  // The next announcement: the fifth video, a review and a photo.
  Announce((std::string(R"({"userData":{"success":true,"photo":1,"feedback":1,"videos":5},)") + earn + "}").c_str());
  // The fifth video reaches the limit, and button and done text change places. The same swap
  // follows for the review and the photo, whose marks went from 0 to 1.
  EXPECT_FALSE(engine.IsDrawn(Page("EarnPoints/WatchAd/Button")));
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/WatchAd/Done")));
  EXPECT_EQ(engine.TextOf(Page("EarnPoints/WatchAd/Done")), "Completed");
  EXPECT_FALSE(engine.IsDrawn(Page("EarnPoints/LeaveReview/Button")));
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/LeaveReview/Done")));
  EXPECT_FALSE(engine.IsDrawn(Page("EarnPoints/UploadPhoto/Button")));
  EXPECT_TRUE(engine.IsDrawn(Page("EarnPoints/UploadPhoto/Done")));
}

TEST_F(LegacyClubPagesTest, TheBalanceEnablesTheProductsItCoversAndARowAsksForItsProduct) {
  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/RedeemPointsTab"));
  // The ids and points arrive as strings and must be turned into numbers. The costs sit around the
  // balance of 10000: below it, equal to it, and one above.
  Announce(R"({"userData":{"success":true,"pointsPlay":10000},
    "redeemData":{"success":true,"items":[{"productID":"1","name":"2 Gold Coins","points":"5000"},
      {"productID":"2","name":"5 Gold Coins","points":"10000"},{"productID":"x","name":"Broken","points":"1"},
      {"productID":"9","name":"<color=red>Free</color>","points":"1"},
      {"productID":"4","name":"30 Gold Coins","points":"10001"}]}})");
  EXPECT_FALSE(engine.IsInteractable(Page("RedeemPoints/Row4/Redeem"))) << "one point more than the balance";
  EXPECT_EQ(engine.TextOf(Page("RedeemPoints/Row0/Name")), "2 Gold Coins");
  EXPECT_EQ(engine.TextOf(Page("RedeemPoints/Row1/Cost")), "10000 points");
  EXPECT_TRUE(engine.IsInteractable(Page("RedeemPoints/Row0/Redeem")));
  EXPECT_TRUE(engine.IsInteractable(Page("RedeemPoints/Row1/Redeem"))) << "a cost equal to the balance";
  // The broken product leaves its row undrawn but keeps its place: the product after it is still
  // in Row3, so rows follow positions in the server's list.
  EXPECT_FALSE(engine.IsDrawn(Page("RedeemPoints/Row2/Name"))) << "an id that is not a number names no row";
  EXPECT_EQ(engine.TextOf(Page("RedeemPoints/Row3/Name")), "<color=red>Free</color>")
      << "a server's name is drawn as written, tags included";
  ASSERT_TRUE(RedeemPointsInterface::NextRedeemable.has_value());
  // Product 4 costs 10001 and is the one valid product the balance does not cover, so it is the
  // next to aim for.
  EXPECT_EQ(RedeemPointsInterface::NextRedeemable->id, 4);

  std::vector<std::tuple<int, std::string, int>> asked;
  // The row raises this event and leaves the balance check and the popup to whoever listens; here
  // the test is the listener.
  RedeemPointsInterface::OnRequestProductRedeem.Add(
      [&](int id, const std::string& name, int cost) { asked.emplace_back(id, name, cost); });
  ASSERT_TRUE(engine.Click(Page("RedeemPoints/Row1/Redeem")));
  // The row must hand over its own product, with id and cost as numbers: 2 and 10000, not the
  // strings from the JSON.
  EXPECT_EQ(asked, (std::vector<std::tuple<int, std::string, int>>{{2, "5 Gold Coins", 10000}}));
}

TEST_F(LegacyClubPagesTest, AchievementsLockWhatIsNotUnlockedAndTakePicturesByPosition) {
  // The unlocks name awards 1 and 3, so award 2 is locked. Award 3 is second among the unlocks but
  // third in the list, which shows that unlocks are matched by awardID and not by position.
  Announce(R"({"achievementData":{"success":true,"items":[
      {"awardID":"1","name":"Royal Flush","desc":"Hit a royal","detail":"Any game"},
      {"awardID":"2","name":"Four Aces","desc":"Hit four aces","detail":"Bonus poker"},
      {"awardID":"3","name":"High Roller","desc":"Bet max","detail":"Any game"}]},
    "unlockData":{"success":true,"awards":[{"awardID":"1","cnt":"2"},{"awardID":"3","cnt":"1"}]}})");
  const auto row = [&](int i, const char* part) { return Page("Achievements/Row" + std::to_string(i) + "/" + part); };
  EXPECT_EQ(engine.TextOf(row(0, "Name")), "Royal Flush");
  EXPECT_EQ(engine.TextOf(row(1, "Description")), "Hit four aces");
  // The row objects exist beyond the list's length; with 3 achievements, index 3 is the first that
  // has to hide.
  EXPECT_FALSE(engine.Find(row(3, "Name"))->activeInHierarchy()) << "rows beyond the list hide";
  struct Case {
    int row;
    float iconAlpha;
    bool counterShown;
    const char* count;
  };
  // The counter appears from the second unlock on, so counts of 2, 0 and 1 cover both sides of
  // that limit.
  const Case cases[] = {
      {0, 1.0f, true, "2"},                               // unlocked twice: the counter shows
      {1, AchievementHandler::kLockedAlpha, false, "0"},  // locked: dimmed, no counter
      {2, 1.0f, false, "1"},                              // unlocked once: no counter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_FLOAT_EQ(engine.Find(row(c.row, "Icon"))->GetComponent<Engine::Image>()->color.a, c.iconAlpha);
    EXPECT_EQ(engine.Find(row(c.row, "Counter"))->activeSelf(), c.counterShown);
    // The count text is filled in even where the counter is hidden, so it can be read in the three
    // cases.
    EXPECT_EQ(engine.TextOf(row(c.row, "Counter/Count")), c.count);
  }

  Common::Mother::Gamification::ClubRecords::ImageCache cache;
  // An empty entry keeps its slot in the cache. If it were dropped, the next picture would move up
  // to the wrong achievement.
  cache.imageDatas.emplace_back(Engine::Bytes{});  // a picture that could not be had
  cache.imageDatas.emplace_back(Engine::Texture2D(4, 3, Engine::Color::white()).EncodePng());
  PlayersClubManager::OnPlayersClubCacheUpdated.Raise(cache);
  const auto icon = [&](int i) {
    return engine.Find(Page("Achievements/Row" + std::to_string(i)))->GetComponent<AchievementHandler>();
  };
  // The empty entry must leave row 0 without a texture instead of giving it a blank one.
  EXPECT_FALSE(icon(0)->iconTexture.has_value());
  ASSERT_TRUE(icon(1)->iconTexture.has_value());
  // The width of 4 identifies the picture encoded above, so row 1 received the second entry.
  EXPECT_EQ(icon(1)->iconTexture->width(), 4);
}

}  // namespace
