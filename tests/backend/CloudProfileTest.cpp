// The cloud profile store against the fake backend's REST documents: the new- and returning-player sequences, a
// failed read told from a missing document (and the waiters released), the deal counter, the theme and the token.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/FirebaseDatabase.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core::API;
using namespace Common::Core::API::Testing;
using Common::Firebase::FirebaseDatabase;

namespace {

// The slash is there to prove the escaping: in the query it must arrive as %2f, and a token sent
// as it stands would not match kAuth.
constexpr const char* kToken = "tok/secret";
constexpr const char* kAuth = "?auth=tok%2fsecret";

class CloudProfileTest : public ::testing::Test {
 protected:
  // Prepares a signed-in player whose documents do not exist yet, without raising the login event,
  // so no request is made until a test starts one. Tests with other documents script the same
  // paths again before they raise the event.
  void SetUp() override {
    ASSERT_FALSE(BackendConfig::SetCloudProfileUrl(world.backend.BaseUrl()).has_value());
    BackendConfig::SetCloudProfileToken(kToken);
    UserDetailsResponse user;
    user.success = true;
    user.qvid = 41;
    user.formattedName = "Ann L";
    user.playersClubTotal = 300;
    Persistence::SetUserDetails(user);
    Persistence::LastAuthMethod = Persistence::AuthMethod::Email;
    store = world.engine.Find("APIInterface")->AddComponent<FirebaseDatabase>();
    FirebaseDatabase::OnFirebaseProfileAvailable.Add(
        [this](std::optional<FirebaseDatabase::Profile> p, std::optional<FirebaseDatabase::Theme> t) {
          events.push_back({p, t});
        });
    // A JSON null is how the store's REST interface reports a missing document, so this makes
    // player 41 a new one.
    world.backend.ReplyAt("Users/Keys/41.json", ScriptedReply::Json("null"));
    world.backend.ReplyAt("Users/Config.json", ScriptedReply::Json(R"({"userCount":5,"lastAdded":"then"})"));
    world.backend.ReplyToUnscripted(ScriptedReply::Json("{}"));  // the writes of documents named as they go
  }
  // The address and the token are static settings that outlive the fixture, so they are replaced
  // here to keep them from reaching the next test.
  void TearDown() override {
    BackendConfig::SetCloudProfileUrl("");
    BackendConfig::SetCloudProfileToken("");
  }

  // "GET Users/Keys/41.json" for each request so far, checking that each carried the token.
  std::vector<std::string> Requests() const {
    std::vector<std::string> seen;
    for (const RecordedRequest& r : world.backend.Requests()) {
      EXPECT_NE(r.target.find(kAuth), std::string::npos) << r.target;
      // The recorded path starts with a slash, which is dropped so that the expected texts read
      // like document names.
      std::string path = r.path.substr(1);
      seen.push_back(r.method + " " + path);
    }
    return seen;
  }
  // Steps until count requests arrived and the load has ended, then a few frames more for late writes.
  void WaitFor(size_t count) {
    EXPECT_TRUE(world.StepUntilReal([&] { return world.backend.RequestCount() >= count && !store->taskRunning; }));
    for (int i = 0; i < 20; ++i) {
      world.engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Returns the body of the earliest matching request, or nothing if none matches. A path written
  // twice would still give its first body.
  std::optional<std::string> BodyOf(const std::string& methodAndPath) const {
    for (const RecordedRequest& r : world.backend.Requests())
      if (r.method + " " + r.path.substr(1) == methodAndPath) return r.body;
    return std::nullopt;
  }

  struct Available {
    std::optional<FirebaseDatabase::Profile> profile;
    std::optional<FirebaseDatabase::Theme> theme;
  };

  AccountWorld world;
  // Owned by the game object it was added to; valid as long as world is.
  FirebaseDatabase* store = nullptr;
  std::vector<Available> events;
};

TEST_F(CloudProfileTest, ANewPlayerGetsAProfileThemeIndexAndACountedEntry) {
  UserAPI::onLogin.Raise();
  UserAPI::onLogin.Raise();  // a refresh in the same login starts no second load
  // Six requests are the whole sequence: reads of the index and the counter, then writes of the
  // profile, the theme, the index and the counter.
  WaitFor(6);
  const std::vector<std::string> seen = Requests();
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], "GET Users/Keys/41.json");
  EXPECT_EQ(seen[1], "GET Users/Config.json");
  // The profile and theme writes start together; the index follows the profile, the counter the index. The theme's
  // write runs beside that chain, so it may reach the server after any of them (a loaded machine shows it).
  const std::string key = Engine::Json::FromText<FirebaseDatabase::Key>(*BodyOf("PUT Users/Keys/41.json"))->profileKey;
  // Twenty characters with two padding signs are the Base64 form of 13 bytes: five groups of three
  // make 15, less 2.
  EXPECT_EQ(key.size(), 20u);
  EXPECT_EQ(key.substr(18), "==");
  // A request that was never made gives seen.size(), as find then returns the end. This is why the
  // checks against seen.size() below prove presence: the counter's covers the profile and the
  // index too, being last in their chain, and the theme needs its own.
  const auto at = [&](const std::string& request) {
    return static_cast<size_t>(std::find(seen.begin(), seen.end(), request) - seen.begin());
  };
  const size_t profile = at("PUT Users/Profiles/" + key + ".json");
  const size_t theme = at("PUT Users/Themes/" + key + ".json");
  const size_t index = at("PUT Users/Keys/41.json");
  const size_t counter = at("PUT Users/Config.json");
  // Positions 0 and 1 are the two reads, so no document is written before both have been answered.
  EXPECT_GE(std::min(profile, theme), 2u);
  EXPECT_LT(theme, seen.size());
  EXPECT_LT(profile, index);
  EXPECT_LT(index, counter);
  EXPECT_LT(counter, seen.size());
  // The scripted counter stood at 5, and this player adds one.
  EXPECT_EQ(Engine::Json::FromText<FirebaseDatabase::Config>(*BodyOf("PUT Users/Config.json"))->userCount, 6);
  EXPECT_EQ(*BodyOf("PUT Users/Profiles/" + key + ".json"),
            R"({"authMethod":"Email","formattedName":"Ann L","migratedFromWeb":true,"totalDeals":0})");
  // One event for two login raises, which confirms from the listener's side that the second
  // started no load.
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(events[0].profile.has_value());
  EXPECT_EQ(events[0].profile->totalDeals, 0);
  EXPECT_EQ(events[0].theme, FirebaseDatabase::Theme{});
  EXPECT_EQ(FirebaseDatabase::GetTheme(), FirebaseDatabase::Theme{});
}

TEST_F(CloudProfileTest, AReturningPlayerLoadsProfileAndThemeAndCountsDeals) {
  // Replaces the null scripted in SetUp, which turns the same player into a returning one. The
  // counter document is then not read at all, as the three requests below show.
  world.backend.ReplyAt("Users/Keys/41.json", ScriptedReply::Json(R"({"profileKey":"MTcwMA=="})"));
  world.backend.ReplyAt("Users/Profiles/MTcwMA==.json", ScriptedReply::Json(
      R"({"formattedName":"Ann L","authMethod":"Email","migratedFromWeb":false,"totalDeals":100})"));
  world.backend.ReplyAt("Users/Themes/MTcwMA==.json", ScriptedReply::Json(
      R"({"backgroundIndex":2,"presetIndex":3,"colorR":1,"colorG":2,"colorB":3})"));
  UserAPI::onLogin.Raise();
  WaitFor(3);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"GET Users/Keys/41.json", "GET Users/Profiles/MTcwMA==.json",
                                                  "GET Users/Themes/MTcwMA==.json"}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].profile->totalDeals, 100);
  EXPECT_EQ(events[0].theme->presetIndex, 3);

  // Deals are added, not set: 100 loaded plus 7 gives 107. The sum is in memory at once, before
  // any request is answered.
  FirebaseDatabase::SetDeals(7);
  EXPECT_EQ(store->userProfile->totalDeals, 107);
  // Three requests from the load plus two for the deals: the index is read again, then the whole
  // profile is written under its key.
  WaitFor(5);
  const std::vector<std::string> seen = Requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3], "GET Users/Keys/41.json");
  EXPECT_EQ(seen[4], "PUT Users/Profiles/MTcwMA==.json");
  EXPECT_EQ(Engine::Json::FromText<FirebaseDatabase::Profile>(*BodyOf(seen[4]))->totalDeals, 107);
}

TEST_F(CloudProfileTest, AFailedIndexReadCreatesNothingAndReleasesTheWaiters) {
  world.backend.ReplyAt("Users/Keys/41.json", ScriptedReply::Status(503));
  UserAPI::onLogin.Raise();
  int released = 0;
  // Registered while the load is under way, so it has to be held until the load ends. The failure
  // must release it too, or whoever waits for the profile would wait forever.
  FirebaseDatabase::WaitForTaskCompletion([&] { ++released; });
  WaitFor(1);
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET Users/Keys/41.json"});
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(store->userProfile.has_value());
  // The next login event tries again.
  world.backend.ReplyAt("Users/Keys/41.json", ScriptedReply::Json("null"));
  UserAPI::onLogin.Raise();
  // One failed read plus the six requests of a new player make seven. No logout was needed in
  // between, unlike after a load that succeeded, where a further login event is ignored.
  WaitFor(7);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(CloudProfileTest, AMissingCounterOrProfileEndsTheLoadAsTheStoreCan) {
  // The index read still answers null, so the load goes on as for a new player and stops at the
  // counter. Creating documents now would leave a player who was never counted.
  world.backend.ReplyAt("Users/Config.json", ScriptedReply::Status(500));
  UserAPI::onLogin.Raise();
  int released = 0;
  FirebaseDatabase::WaitForTaskCompletion([&] { ++released; });
  WaitFor(2);
  EXPECT_EQ(Requests().size(), 2u);  // no write without the counter
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(events.empty());

  // An index whose profile document is missing: the event carries the theme alone, and deals change nothing.
  UserAPI::onLogout.Raise();
  world.backend.ReplyAt("Users/Keys/41.json", ScriptedReply::Json(R"({"profileKey":"QQ=="})"));
  world.backend.ReplyAt("Users/Profiles/QQ==.json", ScriptedReply::Json("null"));
  world.backend.ReplyAt("Users/Themes/QQ==.json", ScriptedReply::Json(R"({"presetIndex":1})"));
  UserAPI::onLogin.Raise();
  // Two requests from the failed load plus the index, profile and theme reads of this one make
  // five.
  WaitFor(5);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].profile.has_value());
  EXPECT_EQ(events[0].theme->presetIndex, 1);
  const size_t before = world.backend.RequestCount();
  FirebaseDatabase::SetDeals(7);
  // This count is already reached, so the call serves for its extra frames: a write caused by
  // SetDeals would have time to arrive and break the equality below.
  WaitFor(before);
  EXPECT_EQ(world.backend.RequestCount(), before);
}

TEST_F(CloudProfileTest, AThemeAppliedWhileSignedOutStaysInMemory) {
  // Both the details and the stored credentials are cleared, as either could supply an id. The
  // index is then looked up under 0.
  Persistence::SetUserDetails(std::nullopt);
  Persistence::SetLoginCredentials(std::nullopt);  // no stored record: qvid 0
  world.backend.ReplyAt("Users/Keys/0.json", ScriptedReply::Json("null"));
  FirebaseDatabase::Theme theme;
  theme.presetIndex = 4;
  FirebaseDatabase::SetTheme(theme);
  // The null index leaves no key to write under, so one read is the only traffic, while GetTheme
  // already returns the new theme.
  WaitFor(1);
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET Users/Keys/0.json"});
  EXPECT_EQ(FirebaseDatabase::GetTheme()->presetIndex, 4);
}

// Uses plain TEST because the fixture would add a store. With none there is no load to wait for,
// so the callback must run inside the call: no frame is stepped before the check.
TEST(CloudProfileStoreTest, WithoutAStoreWaitersRunAtOnceAndNothingIsHeld) {
  AccountWorld world;
  int released = 0;
  FirebaseDatabase::WaitForTaskCompletion([&] { ++released; });
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(FirebaseDatabase::GetTheme().has_value());
  FirebaseDatabase::SetDeals(3);
  EXPECT_EQ(world.backend.RequestCount(), 0u);
}

}  // namespace
