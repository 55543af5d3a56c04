// The players-club manager against the fake backend: what each trigger fetches, only the members still missing,
// a fetch that ends after a failed answer, the stored copy, the video limit and logout emptying the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/Connection.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "community/club/PlayersClubManager.h"
#include "engine/core/GameObject.h"
#include "foundation/loading/Loader.h"
#include "tests/community/ClubWorld.h"

using namespace Common::PlayersClub::Universal;
using Common::Community::Testing::ClubWorld;
using Common::Core::API::Connection;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::API::Endpoint;
using Common::Core::API::UserAPI;
using Common::Core::API::Testing::FakeBackend;
using Common::Core::API::Testing::ScriptedReply;
using Common::Core::Loading::New::Loader;

namespace {

// The balance follows from these numbers: 100 + 50 + 25 points earned less 30 redeemed gives the
// 145 checked below. The 3 videos stay under the videoMax of 5 in the earn data.
const char* const kUserData = R"({"success":true,"referrals":2,"pointsPlay":100,"pointsRefer":50,"pointsOther":25,
  "redeemed":30,"photo":0,"feedback":1,"videos":3})";
const char* const kEarnData = R"({"success":true,"photo":100,"referral":500,"feedback":200,"rewardedVideo":10,
  "videoMax":5,"day7points":500,"day14points":1000,"goldImg2":"g2.png"})";
const char* const kUnlocks = R"({"success":true,"awards":[{"awardID":"3","cnt":"2"}]})";
const char* const kRedeemList = R"({"success":true,"items":[{"productID":"1","name":"2 Gold","points":"100"}]})";
const char* const kAchievements = R"({"success":true,"items":[{"awardID":"3","name":"Royal","image":"a.png"},
  {"awardID":"4","name":"Quads","image":"b.png"}]})";

// This order gives the positions in RequestsPerMember: user data, earn points, unlocks, redeem
// list, achievement list. A result of {1, 2, 1, 1, 1} therefore says that earn points alone was
// asked for twice.
const Endpoint kMembers[] = {Endpoint::PlayersClub_UserData, Endpoint::PlayersClub_EarnPoints,
                             Endpoint::PlayersClub_AchievementUnlocks, Endpoint::PlayersClub_RedeemList,
                             Endpoint::PlayersClub_AchievementsList};

// Runs a manager component on the facade's object and triggers it by raising the events of the
// loader, the login, the connection and the points. The tests read the outcome from the requests
// the fake backend counted, the shared ClubData, and the two manager events gathered in updates
// and images.
class PlayersClubManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The replies are in place before the manager exists, so whatever fetch a test starts finds
    // them; a test then replaces single replies to bring in a failure or a delay.
    Serve();
    manager = club.world.facade->gameObject()->AddComponent<PlayersClubManager>();
    PlayersClubManager::onPlayersClubDataUpdated.Add([this](const PlayersClubData&) { ++updates; });
    PlayersClubManager::onAchievementsImageCacheUpdated.Add([this](const ImageCache& c) { images.push_back(c); });
  }
  void Serve() {
    auto& backend = club.world.backend;
    backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kUserData));
    backend.Reply(Endpoint::PlayersClub_EarnPoints, ScriptedReply::Json(kEarnData));
    backend.Reply(Endpoint::PlayersClub_AchievementUnlocks, ScriptedReply::Json(kUnlocks));
    backend.Reply(Endpoint::PlayersClub_RedeemList, ScriptedReply::Json(kRedeemList));
    backend.Reply(Endpoint::PlayersClub_AchievementsList, ScriptedReply::Json(kAchievements));
  }
  // How many requests each member's endpoint has had, in the fetch order.
  std::vector<size_t> RequestsPerMember() const {
    std::vector<size_t> counts;
    for (Endpoint e : kMembers) counts.push_back(club.world.backend.RequestsTo(e).size());
    return counts;
  }
  void EnterHub() { Loader::OnSceneTypeUpdated.Raise(Loader::SceneType::Mother); }
  // Steps until the running fetch has had all its answers.
  void FinishFetch() {
    // FetchingData also falls to false when a member failed, so this ends for good and bad fetches
    // alike. With no fetch running it is met at once, so the request counts have to be checked
    // separately.
    ASSERT_TRUE(club.world.StepUntilReal([&] { return !manager->FetchingData; }));
    club.Settle(3);
  }
  const PlayersClubData& Data() const { return *PlayersClubManager::ClubData; }

  ClubWorld club;
  PlayersClubManager* manager = nullptr;
  int updates = 0;
  std::vector<ImageCache> images;
};

TEST_F(PlayersClubManagerTest, EnteringTheHubSignedOutFetchesNothingALoginThenFetchesAllFive) {
  EnterHub();
  club.Settle(10);
  EXPECT_EQ(club.world.backend.RequestCount(), 0u);
  EXPECT_FALSE(manager->FetchingData);

  club.SignIn(42);
  UserAPI::onLogin.Raise();
  // The fetch begins inside the raised event, before any step, so FinishFetch can't mistake a
  // fetch that has yet to start for a finished one.
  EXPECT_TRUE(manager->FetchingData);
  FinishFetch();
  EXPECT_EQ(RequestsPerMember(), (std::vector<size_t>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(PlayersClubManager::IsDataValid());
  EXPECT_FALSE(manager->CanFetchData);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(Data().UserData.GetActiveBalance(), 145);
  EXPECT_TRUE(PlayersClubManager::HasReviewed());
  // The stored copy holds the whole record.
  ASSERT_TRUE(ClubWorld::StoredClubData().has_value());
  const auto stored = PlayersClubData::FromJson(*ClubWorld::StoredClubData());
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->IsDataValid());
  EXPECT_EQ(stored->RedeemablesList.items.at(0).name, "2 Gold");
  // The achievement pictures, by position.
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(club.imageRequests, (std::vector<std::vector<std::string>>{{"a.png", "b.png"}}));

  // Everything loaded: the hub again and a reconnect ask for nothing.
  EnterHub();
  Connection::onNetworkStateChange.Raise(true);
  club.Settle(10);
  EXPECT_EQ(club.world.backend.RequestCount(), 5u);
}

TEST_F(PlayersClubManagerTest, NoFetchWithoutConnectionOrWhileOneRuns) {
  club.SignIn(42);
  club.player.connected = false;
  EnterHub();
  club.Settle(5);
  EXPECT_EQ(club.world.backend.RequestCount(), 0u);

  club.player.connected = true;
  // The earn points answer is held back for 0.3 seconds, so the first fetch is still running when
  // the next two triggers come; they are dropped, not queued, as the counts of 1 show.
  club.world.backend.Reply(Endpoint::PlayersClub_EarnPoints, ScriptedReply::Json(kEarnData).After(0.3));
  EnterHub();
  EnterHub();  // while the first fetch runs
  Connection::onNetworkStateChange.Raise(true);
  FinishFetch();
  EXPECT_EQ(RequestsPerMember(), (std::vector<size_t>{1, 1, 1, 1, 1}));
}

TEST_F(PlayersClubManagerTest, AFailedMemberEndsTheFetchAndTheNextTriggerAsksOnlyForIt) {
  club.SignIn(42);
  club.world.backend.Reply(Endpoint::PlayersClub_EarnPoints, ScriptedReply::Status(500));
  EnterHub();
  FinishFetch();
  EXPECT_FALSE(Data().EarnData.success);
  EXPECT_TRUE(Data().UserData.success);
  EXPECT_TRUE(Data().AchievementsList.success);
  EXPECT_EQ(updates, 4) << "the other members load and are announced";
  EXPECT_FALSE(PlayersClubManager::IsDataValid());
  // One missing member is enough to keep further fetching allowed, and the next trigger skips the
  // four that have already loaded.
  EXPECT_TRUE(manager->CanFetchData);

  club.world.backend.Reply(Endpoint::PlayersClub_EarnPoints, ScriptedReply::Json(kEarnData));
  Connection::onNetworkStateChange.Raise(true);
  FinishFetch();
  EXPECT_EQ(RequestsPerMember(), (std::vector<size_t>{1, 2, 1, 1, 1}));
  EXPECT_TRUE(PlayersClubManager::IsDataValid());
}

TEST_F(PlayersClubManagerTest, ALogoutEmptiesTheDataAndDropsAnswersOfTheEarlierLogin) {
  club.SignIn(42);
  EnterHub();
  FinishFetch();
  ASSERT_TRUE(PlayersClubManager::HasReviewed());

  // A points change asks for the user data; the player logs out before it answers.
  club.world.backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kUserData).After(0.2));
  PlayerPointsAPI::onPointsUpdated.Raise(10);
  // Five requests came from the first fetch and the sixth from the points change. It must have
  // reached the backend before the logout, otherwise there would be no late answer to drop.
  ASSERT_TRUE(club.world.backend.WaitForRequests(6));
  const int updatesBefore = updates;
  club.SignOut();
  UserAPI::onLogout.Raise();
  EXPECT_FALSE(ClubWorld::StoredClubData().has_value()) << "the stored copy is deleted";
  // The wait has to outlast the 0.2 seconds of the delayed reply, or the checks below would pass
  // before the old answer arrived.
  club.Settle(80);  // the late answer arrives and is dropped
  EXPECT_EQ(updates, updatesBefore) << "emptying raises nothing, and the old answer is not taken";
  EXPECT_FALSE(Data().UserData.success);
  EXPECT_FALSE(Data().EarnData.success);
  EXPECT_FALSE(Data().AdsMaxed());
  EXPECT_FALSE(PlayersClubManager::HasReviewed());
  EXPECT_FALSE(manager->FetchingData);
  EXPECT_EQ(club.world.backend.RequestCount(), 6u);
}

TEST_F(PlayersClubManagerTest, EveryPointsChangeAsksForTheUserDataAloneEvenWhileFetching) {
  club.SignIn(42);
  club.world.backend.Reply(Endpoint::PlayersClub_RedeemList, ScriptedReply::Json(kRedeemList).After(0.3));
  EnterHub();
  PlayerPointsAPI::onPointsUpdated.Raise(1);
  PlayerPointsAPI::onPointsUpdated.Raise(2);
  FinishFetch();
  // The transport may hold a request back while others to the same host run.
  ASSERT_TRUE(club.world.WaitForRequests(Endpoint::PlayersClub_UserData, 3));
  // Three for the user data: one from the fetch and one for each of the two points changes, which
  // aren't merged with it or with each other.
  EXPECT_EQ(RequestsPerMember(), (std::vector<size_t>{3, 1, 1, 1, 1}));
  EXPECT_TRUE(club.world.engine.log().Contains("Points updated. Update PlayersClubUserData"));

  // Signed out, a points change sends nothing.
  club.SignOut();
  UserAPI::onLogout.Raise();
  PlayerPointsAPI::onPointsUpdated.Raise(3);
  club.Settle(10);
  EXPECT_EQ(club.world.backend.RequestCount(), 7u);
}

TEST_F(PlayersClubManagerTest, AnEmptyAchievementListStartsNoPictureDownload) {
  club.SignIn(42);
  // A reply without items is a loaded, empty list: the data counts as valid, unlike after a failed
  // answer, but there are no addresses to download.
  club.world.backend.Reply(Endpoint::PlayersClub_AchievementsList, ScriptedReply::Json(R"({"success":true})"));
  EnterHub();
  FinishFetch();
  EXPECT_TRUE(PlayersClubManager::IsDataValid());
  EXPECT_TRUE(club.imageRequests.empty());
  EXPECT_TRUE(images.empty());
}

TEST(PlayersClubDataTest, AdsMaxedNeedsBothRecordsAndTheDaysVideosUsedUp) {
  struct Case {
    const char* name;
    bool userLoaded, earnLoaded;
    int videos, videoMax;
    bool maxed;
  };
  // The limit counts once both records are loaded. With 9 videos of 5 the answer is still false
  // while either record is missing, and a loaded limit of 0 is used up at 0 videos because
  // reaching the limit is enough.
  const Case cases[] = {
      {"below the limit", true, true, 4, 5, false},
      {"at the limit", true, true, 5, 5, true},
      {"beyond the limit", true, true, 6, 5, true},
      {"earn data not loaded", true, false, 9, 5, false},
      {"user data not loaded", false, true, 9, 5, false},
      {"a limit of 0 once loaded", true, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayersClubData data;
    data.UserData.success = c.userLoaded;
    data.UserData.videos = c.videos;
    data.EarnData.success = c.earnLoaded;
    data.EarnData.videoMax = c.videoMax;
    EXPECT_EQ(data.AdsMaxed(), c.maxed);
  }
  // A member of the wrong kind, here an array in place of the user data record, makes the whole
  // stored copy unreadable instead of leaving that member at its defaults.
  EXPECT_FALSE(PlayersClubData::FromJson(R"({"UserData":[]})").has_value());
  EXPECT_FALSE(PlayersClubData::FromJson("not json").has_value());
}

}  // namespace
