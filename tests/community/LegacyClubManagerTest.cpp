// The older players-club manager against the fake backend: one fetch per trigger, the per-user stored copy
// (marked cached, while the live record keeps the fetch's verdict), the guards that hold a fetch back, and the
// credits for the photo, the review, a video and a redemption.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/legacyclub/PlayersClubAPI.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "foundation/loading/Loader.h"
#include "tests/community/ClubWorld.h"

using namespace Common::Mother::Gamification;
using Common::Community::CommunityHooks;
using Common::Community::Testing::ClubWorld;
using Common::Core::API::Endpoint;
using Common::Core::API::UserAPI;
using Common::Core::API::Testing::ScriptedReply;
using Common::Core::Loading::New::Loader;

namespace {

// The numbers are picked for the tests below: 900 + 50 + 50 - 0 redeemed gives a balance of 1,000,
// photo and feedback are still open, and 4 videos is one short of the videoMax of 5 in kEarn.
const char* const kUser = R"({"success":true,"pointsPlay":900,"pointsRefer":50,"pointsOther":50,"redeemed":0,
  "photo":0,"feedback":0,"videos":4})";
// The amounts and picture names here come back in the reward popups: 100 with photo.png, 200 with
// review.png, 25 with video.png. goldImg30 supplies the picture for the 30 Gold Coins product.
const char* const kEarn = R"({"success":true,"photo":100,"photoImg":"photo.png","feedback":200,
  "feedbackImg":"review.png","rewardedVideo":25,"rewardedVideoImg":"video.png","videoMax":5,"goldImg30":"g30.png"})";

// The arguments of one reward popup. The defaulted comparison lets whole lists be checked with
// EXPECT_EQ.
struct Reward {
  std::string reward, reason, image;
  bool operator==(const Reward&) const = default;
};

class LegacyClubManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& backend = club.world.backend;
    backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kUser));
    backend.Reply(Endpoint::PlayersClub_EarnPoints, ScriptedReply::Json(kEarn));
    backend.Reply(Endpoint::PlayersClub_RedeemList, ScriptedReply::Json(R"({"success":true})"));
    // This one achievement has an image, which gives the manager a picture to load after the
    // fetch; the first test counts that announcement.
    backend.Reply(Endpoint::PlayersClub_AchievementsList,
                  ScriptedReply::Json(R"({"success":true,"items":[{"awardID":"1","image":"a.png"}]})"));
    backend.Reply(Endpoint::PlayersClub_AchievementUnlocks, ScriptedReply::Json(R"({"success":true})"));
    Engine::GameObject* object = club.world.facade->gameObject();
    object->AddComponent<PlayersClubAPI>();
    manager = object->AddComponent<PlayersClubManager>();
    // The handlers count announcements and capture this, so the events may be raised only while
    // the fixture is alive.
    PlayersClubManager::OnPlayersClubDataUpdated.Add([this](const PlayersClubManager::ClubData&) { ++updates; });
    PlayersClubManager::OnPlayersClubCacheUpdated.Add([this](const PlayersClubManager::ImageCache&) { ++pictures; });
    CommunityHooks::popups.ShowReward = [this](const std::string& reward, const std::string& reason,
                                               const std::string& image) {
      rewards.push_back({reward, reason, image});
      return true;
    };
  }
  // User data is the first step of the chain, so one request to it stands for one fetch, even if
  // the chain breaks off later.
  size_t Fetches() const { return club.world.backend.RequestsTo(Endpoint::PlayersClub_UserData).size(); }
  // Signs in before raising the event, since the manager checks for a valid user when the login
  // reaches it. The wait ends when the fetch is over, whether it succeeded or not, so it also
  // serves the failing backend of user 43.
  void SignInAndFetch(int qvid = 42) {
    club.SignIn(qvid);
    UserAPI::onLogin.Raise();
    ASSERT_TRUE(club.world.StepUntilReal([&] { return !manager->playersClubDataRequested; }));
  }
  // Plays a hub load as the manager sees it: the scene is in place first, then the loader reports
  // completion, and two steps let the reaction run.
  void LoadHub() {
    club.world.LoadScene("Mother_Universal", 1);
    Loader::OnLoadingComplete.Raise();
    club.world.engine.Step(2);
  }
  // Needs a record to exist, so call it after a fetch and not after a logout, which clears the
  // record.
  PlayersClubManager::ClubData& Record() { return *manager->clubData; }

  ClubWorld club;
  PlayersClubManager* manager = nullptr;
  int updates = 0;
  int pictures = 0;
  std::vector<Reward> rewards;
};

TEST_F(LegacyClubManagerTest, OneFetchPerTriggerAndTheStoredCopyIsMarkedCachedNotTheLiveRecord) {
  club.SignIn(42);
  // The slow first answer keeps the fetch running while the second login and the hub load come in.
  club.world.backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kUser).After(0.2));
  UserAPI::onLogin.Raise();
  UserAPI::onLogin.Raise();  // a second login before the answer
  LoadHub();                 // and a hub load
  ASSERT_TRUE(club.world.StepUntilReal([&] { return !manager->playersClubDataRequested; }));
  // A wrongly queued second fetch would start after the first one ends, so some frames pass before
  // the count is taken.
  club.Settle(10);
  EXPECT_EQ(Fetches(), 1u);
  EXPECT_TRUE(club.world.engine.log().Contains("User Logged In - request data? False"));

  EXPECT_TRUE(PlayersClubManager::IsAvailable()) << "the live record keeps the fetch's verdict";
  EXPECT_TRUE(Record().DataValid());
  EXPECT_EQ(pictures, 1);
  // The key ends in the user's id, which keeps the copies of different users apart.
  const auto stored = PlayersClubManager::ClubData::FromJson(Engine::Prefs::GetString("QV_PlayersClubData_42"));
  ASSERT_TRUE(stored.has_value());
  // The marks on the copy are the reverse of the live record's: cached and not available. A copy
  // read back later can therefore not pass for a fresh answer.
  EXPECT_TRUE(stored->isCached);
  EXPECT_FALSE(stored->isAvailable);
  EXPECT_EQ(stored->GetUserData().pointsPlay, 900);

  // A later hub load fetches again, once.
  LoadHub();
  // The count is tested along with the flag, because the flag is also down before the new fetch
  // has started.
  ASSERT_TRUE(club.world.StepUntilReal([&] { return Fetches() == 2 && !manager->playersClubDataRequested; }));
  EXPECT_TRUE(club.world.engine.log().Contains("Request ClubData on mother load"));
}

TEST_F(LegacyClubManagerTest, EachUserSeesTheirOwnStoredCopyBeforeTheFetch) {
  SignInAndFetch(42);
  club.SignOut();
  UserAPI::onLogout.Raise();
  // The logout drops the record in memory, and HasReviewed then answers false for want of one.
  EXPECT_FALSE(manager->clubData.has_value());
  EXPECT_FALSE(PlayersClubManager::HasReviewed());

  // User 43 has a copy of their own; the backend fails them, so the copy is what they see.
  PlayersClubManager::ClubData theirs;
  // The getter of an empty record yields a default UserData, which is then filled in as the stored
  // copy of user 43.
  theirs.userData = PlayersClubManager::ClubData{}.GetUserData();
  theirs.userData->success = true;
  theirs.userData->pointsPlay = 7;
  Engine::Prefs::SetString("QV_PlayersClubData_43", theirs.ToJson());
  // The chain now fails at its first step, so no fresh points can replace the stored 7.
  club.world.backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Status(500));
  std::vector<int> seen;
  // The handler must be in place before the sign-in, since the stored copy is announced ahead of
  // the fetch's result.
  PlayersClubManager::OnPlayersClubDataUpdated.Add(
      [&](const PlayersClubManager::ClubData& r) { seen.push_back(r.GetUserData().pointsPlay); });
  SignInAndFetch(43);
  EXPECT_EQ(seen.front(), 7) << "the stored copy of this user is shown first";
  EXPECT_FALSE(PlayersClubManager::IsAvailable());
  EXPECT_EQ(Engine::Prefs::GetString("QV_PlayersClubData_42").empty(), false) << "42's copy stays on the device";
}

TEST_F(LegacyClubManagerTest, APauseOrAVideoHoldsTheFetchBackUntilTheNextLogin) {
  club.SignIn(42);
  // Resuming does not lift the hold: the log line below still reports App Paused? True after the
  // second call.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  LoadHub();
  club.Settle(5);
  EXPECT_EQ(Fetches(), 0u);
  // The text is matched exactly, uneven spacing included, and shows that the pause alone blocked
  // the request, as the other three conditions were fine.
  EXPECT_TRUE(club.world.engine.log().Contains(
      "Players Club data could not be requested. User Valid? True  Connected? True Watching Ad ? False App Paused? True"));

  UserAPI::onLogin.Raise();  // the next login clears the pause
  ASSERT_TRUE(club.world.StepUntilReal([&] { return Fetches() == 1 && !manager->playersClubDataRequested; }));

  PlayersClubManager::RequestRewardedVideo();
  EXPECT_TRUE(PlayersClubManager::WatchingAd());
  // An explicit request is held back too while a video is being watched, so the count stays at the
  // 1 fetch from the login.
  PlayersClubManager::RequestClubData();
  club.Settle(5);
  EXPECT_EQ(Fetches(), 1u);
  EXPECT_TRUE(club.world.engine.log().Contains("Watching Ad ? True"));
}

TEST_F(LegacyClubManagerTest, ThePhotoAndTheReviewAreCreditedOnce) {
  SignInAndFetch();
  manager->OnUserImageUploaded(false);
  EXPECT_EQ(Record().GetUserData().photo, 0) << "a failed upload credits nothing";
  int photos = 0;
  PlayersClubManager::onUserImageUploaded.Add([&] { ++photos; });
  // The first upload sets the photo mark and the second finds it set, so the points go from 50 to
  // 150 and not to 250.
  UserAPI::onUserImageUploaded.Raise(true);
  UserAPI::onUserImageUploaded.Raise(true);
  EXPECT_EQ(photos, 1);
  EXPECT_EQ(Record().GetUserData().pointsOther, 150);

  club.world.backend.Reply(Endpoint::PlayersClub_Feedback, ScriptedReply::Json(R"({"success":true})"));
  std::vector<int> reviews;
  PlayersClubManager::onUserFeedbackSubmitted.Add([&](int stars) { reviews.push_back(stars); });
  manager->OnUserFeedbackSubmitted(5, "Great games");
  // The review is credited once the server has accepted it, so the test has to wait for the answer
  // before trying a second one.
  ASSERT_TRUE(club.world.StepUntilReal([&] { return !reviews.empty(); }));
  manager->OnUserFeedbackSubmitted(4, "again");  // already reviewed: nothing is sent
  club.Settle(10);
  EXPECT_EQ(reviews, std::vector<int>{5});
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::PlayersClub_Feedback).size(), 1u);
  EXPECT_TRUE(PlayersClubManager::HasReviewed());
  // The 150 left by the photo plus 200 for the review.
  EXPECT_EQ(Record().GetUserData().pointsOther, 350);
  // Exactly two popups are expected: the failed upload, the repeated upload and the repeated
  // review must show none.
  EXPECT_EQ(rewards, (std::vector<Reward>{{"100 points", "for uploading your first photo.", "photo.png"},
                                          {"200 points", "for submitting your review.", "review.png"}}));
}

TEST_F(LegacyClubManagerTest, AWatchedVideoIsCreditedUpToTheDaysLimit) {
  SignInAndFetch();
  club.world.backend.Reply(Endpoint::PlayersClub_RewardedAd, ScriptedReply::Json(R"({"success":true})"));
  int credited = 0;
  PlayersClubManager::onRewardedVideoWatched.Add([&] { ++credited; });
  for (int video = 0; video < 2; ++video) {  // 4 of 5 used: the first is credited, the second is over the limit
    PlayersClubManager::RequestRewardedVideo();
    manager->OnRewardedVideoWatched();
    // The watching flag has to drop in both rounds, including the second one, where no request is
    // sent. Otherwise it would go on blocking fetches.
    ASSERT_TRUE(club.world.StepUntilReal([&] { return !manager->watchingAd; }));
  }
  EXPECT_EQ(credited, 1);
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::PlayersClub_RewardedAd).size(), 1u);
  // The one credit moves the count from 4 to 5, which equals videoMax, so the limit now reads as
  // reached.
  EXPECT_EQ(Record().GetUserData().videos, 5);
  EXPECT_TRUE(manager->MaxRewardedAdsWatched());
  EXPECT_EQ(rewards.back(), (Reward{"25 points", "for watching a rewarded video ad.", "video.png"}));

  PlayersClubManager::RequestRewardedVideo();
  // A video that fails must also release the flag, here without any credit.
  manager->OnRewardedVideoFailed();
  club.world.engine.Step();
  EXPECT_FALSE(manager->watchingAd);
}

TEST_F(LegacyClubManagerTest, ARedeemNeedsTheBalanceAndTheConfirmation) {
  SignInAndFetch();  // balance 1,000
  std::vector<std::pair<std::string, int>> asked;
  // The popup's two callbacks are kept, so the test can play the player's choice after the popup
  // has been asked for.
  std::function<void()> confirm, cancel;
  CommunityHooks::popups.ShowRedeem = [&](const std::string& name, int cost, std::function<void()> onConfirm,
                                          std::function<void()> onCancel) {
    asked.emplace_back(name, cost);
    confirm = std::move(onConfirm);
    cancel = std::move(onCancel);
    return true;
  };
  // The balance is checked before the popup: 1001 against 1,000 must not even ask.
  manager->OnRequestProductRedeem(4, "30 Gold Coins", 1001);
  EXPECT_TRUE(asked.empty()) << "one point more than the balance";
  manager->OnRequestProductRedeem(4, "30 Gold Coins", 1000);
  ASSERT_EQ(asked.size(), 1u) << "a cost equal to the balance asks";

  // The fetch has already raised updates, so the cancel is measured against the count at this
  // point.
  const int before = updates;
  cancel();
  EXPECT_EQ(updates, before + 1) << "a cancel refreshes the pages";
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::PlayersClub_RedeemProduct).size(), 0u);

  club.world.backend.Reply(Endpoint::PlayersClub_RedeemProduct,
                           ScriptedReply::Json(R"({"success":true,"goldStr":"30 Gold Coins added"})"));
  std::vector<std::string> redeemed;
  PlayersClubManager::onProductRedeemed.Add([&](const std::string& name) { redeemed.push_back(name); });
  // The request is made again because the popup above was cancelled; this call also replaces the
  // stored confirm callback.
  manager->OnRequestProductRedeem(4, "30 Gold Coins", 1000);
  confirm();
  ASSERT_TRUE(club.world.StepUntilReal([&] { return !redeemed.empty(); }));
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::PlayersClub_RedeemProduct).at(0).target,
            "/qv_api/playerpoints/redeem/?qv_app=qvmobile&qvid=42&token=tok&productID=4");
  // The confirmed cost comes off the live record at once: 1,000 - 1,000 = 0, with no new club
  // fetch needed.
  EXPECT_EQ(Record().GetUserData().GetActiveBalance(), 0);
  // The popup joins three sources: the product name passed in, the goldStr of the server's answer,
  // and goldImg30 from the earn data.
  EXPECT_EQ(rewards.back(), (Reward{"30 Gold Coins", "30 Gold Coins added", "g30.png"}));
  ASSERT_TRUE(club.world.WaitForRequests(Endpoint::UserDetails, 1)) << "fresh user details are asked for";
}

TEST(LegacyClubManagerAlone, HasReviewedIsFalseWithoutAManagerOrARecord) {
  ClubWorld club;
  // The static questions must be answerable before any manager exists, and answer false.
  EXPECT_FALSE(PlayersClubManager::HasReviewed());
  EXPECT_FALSE(PlayersClubManager::IsAvailable());
  EXPECT_FALSE(PlayersClubManager::WatchingAd());
  auto* manager = club.world.facade->gameObject()->AddComponent<PlayersClubManager>();
  EXPECT_FALSE(PlayersClubManager::HasReviewed());
  // Without a record the limit counts as reached, not as zero videos watched.
  EXPECT_TRUE(manager->MaxRewardedAdsWatched()) << "no record";
}

}  // namespace
