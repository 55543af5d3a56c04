// Players-club points: the per-user counters and their gates, the post and its reply, one post at a time, and
// points earned while a post runs carried into the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/ServerPing.h"
#include "engine/io/Prefs.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core::API;
using namespace Common::Core::API::Testing;

namespace {

// Signs in one user with id 7 and token tok-1, the values the expected post bodies are built from.
// Each outcome of a post reaches the tests through the stats event, which appends it to updates.
class PointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoginRequest credentials;
    credentials.username = "ann";
    credentials.password = "pw";
    Persistence::SetLoginCredentials(credentials);
    UserDetailsResponse user;
    user.success = true;
    user.qvid = 7;
    Persistence::SetUserDetails(user);
    LoginResponse login;
    login.success = true;
    login.qvid = 7;
    login.token = "tok-1";
    Persistence::SetLogin(login);
    // PostStats sends nothing while this is false, so it has to be set for each run.
    ServerPing::lastPingState = true;  // the connection check last succeeded
    // A test that calls SetUp again registers another listener, so updates is only compared in
    // tests where SetUp ran once.
    PlayerPointsAPI::OnStatsUpdate.Add([this](bool ok) { updates.push_back(ok); });
  }

  AccountWorld world;
  std::vector<bool> updates;
};

TEST_F(PointsTest, PointsEarnedWhileAPostRunsAreCarriedToTheNextPost) {
  PlayerPointsAPI::AddToPointsSinceLastPost(10);
  // The delay of 0.2 seconds keeps the post running while the next lines add points and try a
  // second post.
  world.backend.Reply(Endpoint::PlayerPointsUpdate,
                      ScriptedReply::Json(R"({"success":true,"balance":510,"max":2000})").After(0.2));
  PlayerPointsAPI::PostPlayerPointsUpdate();
  // The steps below mean something only while the post is in flight, so the test stops here if it
  // is not.
  ASSERT_TRUE(PlayerPointsAPI::IsUpdatingServer());
  PlayerPointsAPI::AddToPointsSinceLastPost(2);
  PlayerPointsAPI::AddToPointsSinceLastPost(1);
  PlayerPointsAPI::PostPlayerPointsUpdate();  // refused: the same points would go out twice
  world.Settle();
  const auto posts = world.backend.RequestsTo(Endpoint::PlayerPointsUpdate);
  ASSERT_EQ(posts.size(), 1u);
  // The amount is fixed when the post starts: 10, not the 13 earned by the time the reply arrives.
  EXPECT_EQ(posts[0].body, "qvid=7&token=tok-1&amount=10");
  EXPECT_EQ(updates, std::vector<bool>{true});
  EXPECT_EQ(PlayerPointsAPI::GetServerPoints(), 510);
  EXPECT_EQ(PlayerPointsAPI::GetMaxPlayerPoints(), 2000);
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), 3);
  // The player's points are the server balance plus what is still unposted: 510 + 3 = 513.
  EXPECT_EQ(PlayerPointsAPI::GetPlayerPoints(), 513);
  // Points earned during a post are counted here until it ends. They have now moved to the
  // unposted counter, and a remainder here would count them twice.
  EXPECT_EQ(PlayerPointsAPI::pointsAddedSinceServerUpdate, 0);

  world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":true,"balance":513,"max":2000})"));
  PlayerPointsAPI::PostPlayerPointsUpdate();
  world.Settle();
  // The second body carries the late 3 points alone, as the first 10 were taken off when their
  // post succeeded.
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).at(1).body, "qvid=7&token=tok-1&amount=3");
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), 0);
}

TEST_F(PointsTest, AFailedPostLeavesTheCountersAndCountsLatePointsOnce) {
  PlayerPointsAPI::AddToPointsSinceLastPost(10);
  PlayerPointsAPI::AddToDealsSinceLastPost(7);
  world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":false})").After(0.2));
  PlayerPointsAPI::PostPlayerPointsUpdate();
  PlayerPointsAPI::AddToPointsSinceLastPost(2);
  world.Settle();
  EXPECT_EQ(updates, std::vector<bool>{false});
  // The failed 10 stay unposted and the late 2 join them once: 12, where a double count would give
  // 14.
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), 12);
  EXPECT_EQ(PlayerPointsAPI::GetDealsSinceLastPost(), 7);
  EXPECT_FALSE(PlayerPointsAPI::IsUpdatingServer());
}

TEST_F(PointsTest, TheMaximumGatesEarnedPoints) {
  // No maximum stored yet: the maximum is the current points, so nothing is added.
  PlayerPointsAPI::AddToPlayerPointsIfAllowed(1);
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), 0);
  PlayerPointsAPI::SetMaxPlayerPoints(100);
  // One point below the maximum of 100: the first added point fits and the second is dropped.
  PlayerPointsAPI::SetServerPoints(99);
  PlayerPointsAPI::AddToPlayerPointsIfAllowed(1);
  EXPECT_EQ(PlayerPointsAPI::GetPlayerPoints(), 100);
  PlayerPointsAPI::AddToPlayerPointsIfAllowed(1);
  EXPECT_EQ(PlayerPointsAPI::GetPlayerPoints(), 100);
  // The counters are the user's own.
  EXPECT_EQ(Engine::Prefs::GetInt("annPlayerPointsSinceLastPost"), 1);
  // The keys start with the user name, and their spelling differs in case: this one goes on with a
  // small p, the one above with a capital P.
  EXPECT_EQ(Engine::Prefs::GetInt("annplayerPointsMax"), 100);
}

TEST_F(PointsTest, PostStatsPostsOnlyWhenEveryGateOpens) {
  struct Case {
    const char* name;
    int points;
    int deals;
    bool connected;
    bool loginId;
    bool posts;
  };
  // With 4 points waiting, 5 deals are refused while 0 and 6 pass, so the deal gate is not a plain
  // minimum. The last three rows each close a single gate and leave the others open.
  const Case cases[] = {
      {"points and deals past the interval", 4, 6, true, true, true},
      {"the deal counter exactly at the interval: already posted", 4, 5, true, true, false},
      {"no deals yet", 4, 0, true, true, true},
      {"no points", 0, 6, true, true, false},
      {"offline", 4, 6, false, true, false},
      {"no login user id", 4, 6, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the login and the connection state that an earlier row may have taken away.
    SetUp();
    // The replies in this test are failures, which leave the counters standing, so each row must
    // clear them before adding its own.
    PlayerPointsAPI::ResetPointsSinceLastPost();
    PlayerPointsAPI::ResetDealsSinceLastPost();
    PlayerPointsAPI::AddToPointsSinceLastPost(c.points);
    PlayerPointsAPI::AddToDealsSinceLastPost(c.deals);
    ServerPing::lastPingState = c.connected;
    if (!c.loginId) Persistence::SetLogin(std::nullopt);
    world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":false})"));
    // The backend's list of requests grows over the rows, so a row is judged by the difference.
    const size_t before = world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).size();
    EXPECT_EQ(PlayerPointsAPI::PostStats(), c.posts);
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).size() - before, c.posts ? 1u : 0u);
  }
  EXPECT_TRUE(world.engine.log().Contains("Already posted these stats, posting ignored"));
}

}  // namespace
