// The players club's actions against the fake backend: the rewarded video from the offer to the points, the
// first photo, the review, the redemption through its confirmation, and the reward pop-up each one opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "community/club/PlayersClubActionsListener.h"
#include "community/club/PlayersClubManager.h"
#include "community/club/RedeemInterface.h"
#include "community/club/RewardInterface.h"
#include "community/club/RewardedAdButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "tests/community/AdWorld.h"

namespace Common::PlayersClub::Universal {
namespace {

using Common::Community::Testing::AdWorld;
using Common::Core::AppUI::RedeemInterface;
using Common::Core::AppUI::RewardInterface;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;
using Common::Core::Advertising::AdManager;

using PlayersClubUserData = Common::Core::API::Response::PlayersClub::PlayersClubUserData;

// The two answers differ only in the flag, so a refusal here is a well-formed reply and not a
// network or parsing error.
constexpr const char* kSuccess = R"({"success":true})";
constexpr const char* kRefused = R"({"success":false})";

// The fixture signs a player in and fills in just the fields the actions read, with a different
// amount for each action (250, 500 and 20), so that the text of a reward pop-up tells which action
// paid it.
class ClubActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.club.SignIn(41);
    // Dereferenced at once, so the sign-in above has to come first and leave data in ClubData.
    PlayersClubData& data = *PlayersClubManager::ClubData;
    // The success flags count as "data loaded". The actions need both this one and the one in
    // EarnData; with either false they would stop before giving anything.
    data.UserData.success = true;
    data.UserData.pointsPlay = 1000;
    data.UserData.videos = 1;
    data.EarnData.success = true;
    data.EarnData.photo = 250;
    data.EarnData.feedback = 500;
    data.EarnData.rewardedVideo = 20;
    // With one video already watched and a limit of five, the tests can watch more unless they
    // raise the count themselves.
    data.EarnData.videoMax = 5;
    data.EarnData.photoImg = "photo.png";
    data.EarnData.rewardedVideoImg = "video.png";
    data.EarnData.goldImg2 = "g2.png";
    data.EarnData.goldImg5 = "g5.png";
    data.EarnData.goldImg30 = "g30.png";
    data.EarnData.goldImg70 = "g70.png";
    PlayersClubManager::onPlayersClubDataUpdated.Add([this](const PlayersClubData&) { ++updates; });
    world.EnterScene(AdWorld::kGameScene);
  }
  // Looks ClubData up again on each call, so after another sign-in it gives the current player's
  // record and not the earlier one.
  PlayersClubUserData& User() { return PlayersClubManager::ClubData->UserData; }
  // Keeps stepping while there is no pop-up or it shows another text, and returns false when the
  // time runs out. Callers assert on it before they use RewardInterface::Instance(), which may be
  // null otherwise.
  bool RewardShows(const std::string& reward) {
    return world.engine.StepUntilReal([&] {
      const RewardInterface* popup = RewardInterface::Instance();
      return popup && popup->rewardText->text == reward;
    });
  }

  AdWorld world;
  int updates = 0;
};

// One accepted video moves the count from 1 to 2 and adds the 20 points of EarnData to
// pointsOther. The pop-up opens after the backend's answer, so once it shows, the record can be
// checked without another wait.
TEST_F(ClubActionsTest, AWatchedVideoIsRecordedAndItsPointsShowInTheRewardPopUp) {
  world.club.world.backend.Reply(Endpoint::PlayersClub_RewardedAd, ScriptedReply::Json(kSuccess));
  world.ads.SetRewardedAvailable(true);
  AdManager::Initialise();
  PlayersClubActionsListener::RequestRewardedAd();
  ASSERT_TRUE(RewardShows("20 points"));
  EXPECT_EQ(RewardInterface::Instance()->reasonText->text, "for watching a rewarded video ad.");
  EXPECT_EQ(RewardInterface::Instance()->rewardImageURL, "video.png");
  EXPECT_EQ(User().videos, 2);
  EXPECT_EQ(User().pointsOther, 20);
  EXPECT_EQ(world.ads.rewardedShows, 1);
  // A lower bound only: the test requires that listeners are told, not how many times.
  EXPECT_GE(updates, 1);
}

TEST_F(ClubActionsTest, AVideoTheBackendRefusesChangesNothing) {
  world.club.world.backend.Reply(Endpoint::PlayersClub_RewardedAd, ScriptedReply::Json(kRefused));
  world.ads.SetRewardedAvailable(true);
  PlayersClubActionsListener::RequestRewardedAd();
  // First the request must have gone out, then Settle leaves time for the refusal to be handled.
  // Without both waits the unchanged count would prove nothing, since the check could run before
  // the answer came.
  ASSERT_TRUE(world.club.world.WaitForRequests(Endpoint::PlayersClub_RewardedAd, 1));
  world.club.Settle();
  EXPECT_EQ(User().videos, 1);
  EXPECT_EQ(RewardInterface::Instance(), nullptr);
}

// Five watched with a limit of five is the boundary: reaching the limit is already enough to
// refuse. The log line shows that the limit was the reason and not a missing ad, as an ad is
// available here.
TEST_F(ClubActionsTest, WithTheDaysVideosUsedUpNoVideoIsAskedFor) {
  User().videos = 5;
  world.ads.SetRewardedAvailable(true);
  PlayersClubActionsListener::RequestRewardedAd();
  world.engine.Step(3);
  EXPECT_EQ(world.ads.rewardedShows, 0);
  EXPECT_TRUE(world.engine.log().Contains("Ads maxed for this user."));
}

TEST_F(ClubActionsTest, NoVideoToShowGivesTheAlert) {
  for (auto outcome : {Engine::FakeAdsService::RewardedOutcome::ShowFails}) {
    world.ads.rewardedOutcome = outcome;
    world.ads.SetRewardedAvailable(false);
    PlayersClubActionsListener::RequestRewardedAd();  // not available: refused at once
    // Waits for a message as well as for the alert, so that an alert whose text is not filled in
    // yet does not end the wait.
    ASSERT_TRUE(world.engine.StepUntil([] { return UserAlert::Current() && !UserAlert::Current()->message.empty(); }, 30));
    EXPECT_EQ(UserAlert::Current()->message, "A rewarded ad is not available at this time. Please try again soon.");
    // The first alert must be gone before the second request, or the wait below would be met by
    // the old one.
    UserAlert::ForceClose();
    world.engine.Step(2);
    // Available, but the SDK fails to show it: the same alert.
    world.ads.SetRewardedAvailable(true);
    PlayersClubActionsListener::RequestRewardedAd();
    ASSERT_TRUE(world.engine.StepUntil([] { return UserAlert::Current() && !UserAlert::Current()->message.empty(); }, 30));
  }
}

TEST_F(ClubActionsTest, TheWatchButtonFollowsTheAvailability) {
  Engine::GameObject* root = world.engine.Find("Canvas");
  // The scene may have no canvas of that name. One is made in that case, because the click below
  // finds the button by the path "Canvas/WatchAd".
  if (!root) {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    root = Engine::UI::NewCanvas(*scene, "Canvas");
  }
  Engine::Button* button = Engine::UI::NewButton(root, "WatchAd", "ui_button_gold", "WATCH", Engine::UI::At(0, 0, 200, 60));
  auto* watch = button->gameObject()->AddComponent<RewardedAdButton>();
  watch->watchAdBtn = button;
  watch->SetEnabled(false);  // wired with its button now that the button is set
  watch->SetEnabled(true);
  // No ad has been offered yet, so the button starts out unusable and only the change of
  // availability turns it on.
  EXPECT_FALSE(button->interactable);
  world.ads.SetRewardedAvailable(true);
  world.engine.Step(2);
  EXPECT_TRUE(button->interactable);
  world.engine.Step(2);
  ASSERT_TRUE(world.engine.Click("Canvas/WatchAd"));
  world.engine.Step(2);
  EXPECT_EQ(world.ads.rewardedShows, 1);
}

// The first upload sets photo from 0 to 1 and adds 250 points. That mark is what makes the second
// upload earn nothing.
TEST_F(ClubActionsTest, OnlyTheFirstPhotoEarnsPoints) {
  PlayersClubActionsListener::OnUserImageUploaded(true);
  ASSERT_TRUE(RewardShows("250 points"));
  EXPECT_EQ(RewardInterface::Instance()->reasonText->text, "for uploading your first photo.");
  EXPECT_EQ(User().photo, 1);
  EXPECT_EQ(User().pointsOther, 250);
  // Closed here so that the later check for no pop-up can only be about the second upload.
  RewardInterface::Instance()->Close();
  world.engine.Step(2);

  // A second upload: no reward and no points.
  PlayersClubActionsListener::OnUserImageUploaded(true);
  // Gives a wrongly opened pop-up time to appear before its absence is checked.
  world.engine.Step(10);
  EXPECT_EQ(User().pointsOther, 250);
  EXPECT_EQ(RewardInterface::Instance(), nullptr);
  EXPECT_TRUE(world.club.world.backend.Requests().empty()) << "the photo is not recorded here";
}

TEST_F(ClubActionsTest, APhotoWithoutLoadedDataOnlyLogs) {
  PlayersClubManager::ClubData->EarnData.success = false;
  PlayersClubActionsListener::OnUserImageUploaded(true);
  // Checked without a step in between, so the refusal has to be logged within the call itself. The
  // text names both flags, which shows which half of the data was missing.
  EXPECT_TRUE(world.engine.log().Contains("Unable to continue, data not fully retrieved: UserData True. EarnData False"));
  EXPECT_EQ(User().photo, 0);
}

TEST_F(ClubActionsTest, AReviewIsRecordedOnceAndSendsNothingWhenAlreadyLeft) {
  world.club.world.backend.Reply(Endpoint::PlayersClub_Feedback, ScriptedReply::Json(kSuccess));
  PlayersClubActionsListener::OnUserFeedbackSubmitted(4, "Nice & easy");
  ASSERT_TRUE(RewardShows("500 points"));
  EXPECT_EQ(User().feedback, 1);
  EXPECT_EQ(world.club.world.backend.RequestsTo(Endpoint::PlayersClub_Feedback).size(), 1u);

  // The first review set feedback to 1, and this one must be stopped by it before anything is
  // sent: the request count stays at 1 and the points at 500 instead of 1,000.
  PlayersClubActionsListener::OnUserFeedbackSubmitted(5, "again");
  world.club.Settle();
  EXPECT_EQ(world.club.world.backend.RequestsTo(Endpoint::PlayersClub_Feedback).size(), 1u);
  EXPECT_EQ(User().pointsOther, 500);
}

TEST_F(ClubActionsTest, ARedemptionAsksFirstAndTheCallbackAnswersOnce) {
  auto& backend = world.club.world.backend;
  // The pop-up's two texts have different sources: the reward line is the name passed with the
  // request, "Gold", while the reason line is goldStr from this answer.
  backend.Reply(Endpoint::PlayersClub_RedeemProduct, ScriptedReply::Json(R"({"success":true,"goldStr":"5 Gold Bars"})"));
  struct Case {
    int productId;
    const char* image;
  };
  // Product 3 has no reward picture: the reward pop-up gets an empty address.
  for (const Case& c : {Case{2, "g5.png"}, Case{3, ""}}) {
    // Read anew in each round because the redeemed total carries over: it goes from 0 to 300 with
    // the first product and from 300 to 600 with the second.
    const int redeemed = User().redeemed;
    PlayersClubActionsListener::RequestProductRedemption(c.productId, "Gold", 300);
    ASSERT_TRUE(world.engine.StepUntil([] { return RedeemInterface::Instance() != nullptr; }, 30));
    world.engine.Step(2);
    EXPECT_EQ(world.engine.TextOf("PopupLoader/Content/PlayersClubRedeemPopup/Panel/Points"),
              "You are about to redeem 300 points for");
    ASSERT_TRUE(world.engine.Click("PopupLoader/Content/PlayersClubRedeemPopup/Panel/Confirm"));
    ASSERT_TRUE(RewardShows("Gold"));
    EXPECT_EQ(RewardInterface::Instance()->reasonText->text, "5 Gold Bars");
    EXPECT_EQ(RewardInterface::Instance()->rewardImageURL, c.image);
    EXPECT_EQ(User().redeemed, redeemed + 300);
    EXPECT_EQ(RedeemInterface::Instance(), nullptr);
    // Both rounds expect the text "Gold", so a pop-up left open would satisfy the second round's
    // wait before its own answer had come.
    RewardInterface::Instance()->Close();
    world.engine.Step(2);
  }
  // Two confirmations, two requests: neither asking for the confirmation nor closing the reward
  // sends another.
  EXPECT_EQ(backend.RequestsTo(Endpoint::PlayersClub_RedeemProduct).size(), 2u);
}

// The request may go out only after Confirm. Settle gives a wrongly sent one time to reach the
// backend before the empty list is checked.
TEST_F(ClubActionsTest, ACancelledRedemptionSendsNothing) {
  PlayersClubActionsListener::RequestProductRedemption(2, "Gold", 300);
  ASSERT_TRUE(world.engine.StepUntil([] { return RedeemInterface::Instance() != nullptr; }, 30));
  world.engine.Step(2);
  ASSERT_TRUE(world.engine.Click("PopupLoader/Content/PlayersClubRedeemPopup/Panel/Close"));
  world.club.Settle();
  EXPECT_EQ(RedeemInterface::Instance(), nullptr);
  EXPECT_TRUE(world.club.world.backend.RequestsTo(Endpoint::PlayersClub_RedeemProduct).empty());
  EXPECT_EQ(User().redeemed, 0);
}

// An answer belongs to the login that started the action: when it arrives after the player signed out and
// another signed in, it credits nobody's record and shows no reward.
TEST_F(ClubActionsTest, AnAnswerAfterALoginChangeCreditsNobody) {
  auto& backend = world.club.world.backend;
  struct Case {
    const char* action;
    Endpoint endpoint;
    const char* answer;
    // An ASSERT inside one of these functions leaves only that function, so the loop below carries
    // on after it; the failure is still recorded.
    std::function<void()> start;
  };
  const Case cases[] = {
      {"review", Endpoint::PlayersClub_Feedback, kSuccess,
       [] { PlayersClubActionsListener::OnUserFeedbackSubmitted(5, "Great"); }},
      {"video", Endpoint::PlayersClub_RewardedAd, kSuccess,
       [this] {
         world.ads.SetRewardedAvailable(true);
         AdManager::Initialise();
         PlayersClubActionsListener::RequestRewardedAd();
       }},
      {"redeem", Endpoint::PlayersClub_RedeemProduct, R"({"success":true,"goldStr":"5 Gold Bars"})",
       [this] {
         PlayersClubActionsListener::RequestProductRedemption(2, "Gold", 300);
         ASSERT_TRUE(world.engine.StepUntil([] { return RedeemInterface::Instance() != nullptr; }, 30));
         world.engine.Step(2);
         ASSERT_TRUE(world.engine.Click("PopupLoader/Content/PlayersClubRedeemPopup/Panel/Confirm"));
       }},
  };
  for (const Case& c : cases) {
    // Adds the action's name to each failure in this round, including those raised inside start().
    SCOPED_TRACE(c.action);
    // The round before ended with player 42 signed in, so each one signs the first player in
    // again.
    world.club.SignIn(41);
    // The answer is held back so that the sign-out and the second sign-in below fit between the
    // request and its answer.
    backend.Reply(c.endpoint, ScriptedReply::Json(c.answer).After(0.3));
    // Taken right before the action, so that the wait below looks for a request newer than those
    // already sent.
    const size_t sent = backend.RequestCount();
    c.start();
    // Sent; its answer is held back a while.
    ASSERT_TRUE(world.club.world.StepUntilReal([&] { return backend.RequestCount() > sent; }));
    world.club.SignOut();
    world.club.SignIn(42, "tok-2");
    // A copy and not a reference, unlike what User() returns. With a reference, the comparisons
    // below would check the record against itself.
    const PlayersClubUserData before = User();
    // Has to run past the delayed answer, or the comparisons would pass simply because nothing had
    // arrived yet.
    world.club.Settle(80);
    EXPECT_EQ(User().pointsOther, before.pointsOther);
    EXPECT_EQ(User().videos, before.videos);
    EXPECT_EQ(User().feedback, before.feedback);
    EXPECT_EQ(User().redeemed, before.redeemed);
    EXPECT_EQ(RewardInterface::Instance(), nullptr);
    EXPECT_TRUE(world.engine.log().Contains("the answer came after a login change and is dropped"));
  }
}

}  // namespace
}  // namespace Common::PlayersClub::Universal
