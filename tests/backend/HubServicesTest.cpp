// The hub services against the fake backend: the version check (prompt, hidden games, critical re-check and the
// version comparison), settings, top scores, big hit, heroes, contests, the country lookup, privacy and support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/MotherAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/VersionDetailsResponse.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "foundation/alerts/UserAlert.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::API::Testing;
using Common::Core::AppUI::Universal::UserAlert;

namespace {

// Each test starts with its own AccountWorld, which brings the fake backend and the engine. SetUp
// hooks the hidden-games call through the static BackendHooks with a lambda that captures this
// fixture, so the hook is good only while the fixture lives.
class HubServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BackendHooks::hub.SetHiddenGames = [this](const std::vector<int>& ids) { hidden.push_back(ids); };
  }
  std::string AlertMessage() const { return UserAlert::Current() ? UserAlert::Current()->message : "<none>"; }

  AccountWorld world;
  // One inner list per call of the hook. A call with no ids leaves one empty list here, while no
  // call leaves nothing, and the version test depends on telling the two apart.
  std::vector<std::vector<int>> hidden;
};

TEST_F(HubServicesTest, TheVersionReplyPromptsAndHidesExactlyTheListedGames) {
  struct Case {
    const char* name;
    const char* reply;
    const char* alert;
    std::vector<int> hiddenIds;
  };
  // In "12|x|40" the piece that is no number becomes 0 instead of being dropped, so the hook gets
  // {12, 0, 40}. An empty or absent "hidden" still calls the hook, with an empty list. The last
  // alert ends in a space because the empty upgradeStr is appended after it.
  const Case cases[] = {
      {"current, no prompt", R"({"success":true,"isCurrent":true,"hidden":"12|x|40"})", "<none>", {12, 0, 40}},
      {"old, prompt off", R"({"success":true,"isCurrent":false,"prompt":false,"hidden":""})", "<none>", {}},
      {"old, an update is available",
       R"({"success":true,"isCurrent":false,"prompt":true,"latestVersion":2.8,"upgradeStr":"Get it now.","upgradeUrl":"https://store.example/q"})",
       "Update required: You are using v2.7.1. v2.8 is available. Get it now.", {}},
      {"old, the update is required",
       R"({"success":true,"isCurrent":false,"prompt":true,"isCritical":true,"latestVersion":2.8,"upgradeStr":"","upgradeUrl":"https://store.example/q"})",
       "Update required: You are using v2.7.1. You need to update to v2.8. ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserAlert::ForceClose();
    world.engine.Step();  // the closed alert goes at the end of the frame; a Show before then would refill it
    hidden.clear();
    world.backend.Reply(Endpoint::Version, ScriptedReply::Json(c.reply));
    MotherAPI::RequestVersionDetails();
    world.Settle();
    EXPECT_EQ(AlertMessage(), c.alert);
    // One call carrying the whole list is expected, so a handler that called the hook once per id
    // would fail here, and so would one that skipped the call when nothing is hidden.
    EXPECT_EQ(hidden, std::vector<std::vector<int>>{c.hiddenIds});
    EXPECT_TRUE(Engine::Prefs::HasKey(Persistence::kVersionDetailsKey));
  }
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Version).at(0).target,
            "/qv_api/version/?qv_app=qvmobile&platform=android&v=2.7.1");
  // A refused reply changes nothing.
  hidden.clear();
  // The refused reply still lists game 1, so a handler that read the list before looking at
  // "success" would leave {1} in the record.
  world.backend.Reply(Endpoint::Version, ScriptedReply::Json(R"({"success":false,"hidden":"1"})"));
  MotherAPI::RequestVersionDetails();
  world.Settle();
  EXPECT_TRUE(hidden.empty());
}

TEST_F(HubServicesTest, VersionsCompareComponentByComponentAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // 2.7.10 against 2.7.9 needs 10 compared with 9 as numbers; as text "10" would sort before "9".
  // A missing component counts as 0, which makes 2.8 equal to 2.8.0.
  const Case cases[] = {
      {"2.7.10", "2.7.9", 1}, {"2.7.10", "2.8", -1}, {"2.8", "2.8.0", 0},
      {"2.7.1", "2.7.1", 0},  {"3", "2.99.99", 1},  {"2.x.1", "2.0.1", 0},  // a piece that is no number counts 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const int order = VersionDetailsResponse::CompareVersions(c.a, c.b);
    // The comparison may return any positive or negative number. This folds it to 1, 0 or -1, so
    // the test depends on the sign alone.
    EXPECT_EQ((order > 0) - (order < 0), c.order);
  }
}

TEST_F(HubServicesTest, TheCriticalReCheckWarnsWhileOlderAndForgetsOnceUpToDate) {
  VersionDetailsResponse details;
  details.success = true;
  details.isCritical = true;
  details.latestVersion = 2.8f;
  details.upgradeUrl = "https://store.example/q";
  Persistence::SetVersionDetails(details);
  APIInterface::CheckCriticalVersion();
  EXPECT_EQ(AlertMessage(), "Update required: You are using v2.7.1. You need to update to v2.8. ");
  EXPECT_EQ(UserAlert::Current()->confirmLabel, "Go to Google Play Store");
  UserAlert::ForceClose();
  world.engine.Step();  // the closed alert goes at the end of the frame
  details.latestVersion = 2.7f;
  Persistence::SetVersionDetails(details);
  APIInterface::CheckCriticalVersion();
  EXPECT_EQ(UserAlert::Current(), nullptr);
  EXPECT_FALSE(Persistence::VersionDetails().has_value());
  EXPECT_FALSE(Engine::Prefs::HasKey(Persistence::kVersionDetailsKey));
}

// The first reply is filled with 9s but has an empty "chat", so it must change nothing: the points
// interval stays at 5 and the interstitial hook is not called. The second has a chat text and its
// values come through, 8 for the interval and the pair 300 and 40 in the order start, delta.
TEST_F(HubServicesTest, SettingsApplyOnlyWithTheirChatText) {
  std::vector<std::pair<int, int>> interstitials;
  int links = 0;
  BackendHooks::community.SetInterstitialFrequency = [&](int start, int delta) { interstitials.emplace_back(start, delta); };
  BackendHooks::hub.ShowExternalLinks = [&] { ++links; };
  world.backend.Reply(Endpoint::Settings,
                      ScriptedReply::Json(R"({"chat":"","iadStart":9,"iadFreq":9,"playerPointsUpdate":9,"burgerMenu":true})"));
  MotherAPI::RequestSettings();
  world.Settle();
  EXPECT_EQ(PlayerPointsAPI::playerPointsUpdateCount, 5);
  EXPECT_TRUE(interstitials.empty());
  EXPECT_TRUE(world.engine.log().Contains("Settings Response failed "));
  world.backend.Reply(Endpoint::Settings, ScriptedReply::Json(
      R"({"chat":"https://chat.example","iadStart":300,"iadFreq":40,"playerPointsUpdate":8,"burgerMenu":true})"));
  MotherAPI::RequestSettings();
  world.Settle();
  EXPECT_EQ(PlayerPointsAPI::playerPointsUpdateCount, 8);
  EXPECT_EQ(interstitials, (std::vector<std::pair<int, int>>{{300, 40}}));
  // Both replies ask for the burger menu, so a total of 1 also shows that the failed one opened no
  // links; that is not checked separately above.
  EXPECT_EQ(links, 1);
}

// A contest may come as an object or as an array holding one object, and both must read the same.
// The brackets inside "Top [x] wins" have to survive, so the array cannot be unwrapped by removing
// brackets from the reply text.
TEST_F(HubServicesTest, ContestsReadAsJsonWrappedOrNotAndFetchTheirPictures) {
  std::vector<std::string> pictures;
  APIInterface::onContestImageDownloaded.Add([&](const ContestData& c) { pictures.push_back(c.gamename); });
  // The encoded PNGs are temporaries that live to the end of this statement, long enough for the
  // string to copy the bytes. The pointer comes from one encoding and the length from another, so
  // the two must give the same size.
  world.backend.ReplyAt("img/daily.png", ScriptedReply::Content(
      std::string(reinterpret_cast<const char*>(Engine::Texture2D(4, 4).EncodePng().data()), Engine::Texture2D(4, 4).EncodePng().size()),
      "image/png"));
  for (const char* reply : {
           R"({"success":true,"daily":{"blurb":"Top [x] wins","gameImage":"/img/daily.png","gamename":"Daily"},"weekly":{"gamename":"Weekly"}})",
           R"({"success":true,"daily":[{"blurb":"Top [x] wins","gameImage":"/img/daily.png","gamename":"Daily"}],"weekly":[{"gamename":"Weekly"}]})",
       }) {
    SCOPED_TRACE(reply);
    pictures.clear();
    world.backend.Reply(Endpoint::Contests, ScriptedReply::Json(reply));
    MotherAPI::RequestContests();
    world.Settle();
    const ContestResponse contests = APIInterface::GetContestResponse();
    ASSERT_TRUE(contests.daily.has_value());
    EXPECT_EQ(contests.daily->blurb, "Top [x] wins");
    // No field of the JSON names the contest type; it follows from the key the contest stood
    // under, here "weekly".
    EXPECT_EQ(contests.weekly->contestType, ContestData::Contest::Weekly);
    EXPECT_FALSE(contests.monthly.has_value());
    EXPECT_TRUE(contests.daily->contestImage.has_value());
    EXPECT_EQ(pictures, std::vector<std::string>{"Daily"});  // a contest without a picture asks for none
  }
}

TEST_F(HubServicesTest, TopScoresBigHitAndHeroesAreHeldAndAnnounced) {
  std::vector<int> scores;
  std::vector<std::string> bigHits;
  size_t heroes = 0;
  MotherAPI::onTopScoresResponse.Add([&](const std::vector<TopScoreEntry>& e) {
    for (const auto& entry : e) scores.push_back(entry.Score());
  });
  MotherAPI::onBigHitDownloaded.Add([&](const BigHitResponse& b) { bigHits.push_back(b.timeString); });
  MotherAPI::onHeroesDownloaded.Add([&](const std::vector<HeroData>& h) { heroes = h.size(); });
  // Numbers arrive as text: "9000" reads as 9000 and "x" as 0. The second entry is kept despite
  // its bad score, so a listener still gets two entries.
  world.backend.Reply(Endpoint::TopScores, ScriptedReply::Json(
      R"({"success":true,"topscores":[{"id":1,"user":"A&amp;B","game":"12","score":"9000"},{"id":2,"score":"x"}]})"));
  world.backend.Reply(Endpoint::BigHit, ScriptedReply::Json(R"({"success":true,"user":"Zed","timeString":"1 minutes ago"})"));
  world.backend.Reply(Endpoint::Heroes, ScriptedReply::Json(R"({"success":true,"heroes":[{"id":"h1"},{"id":"h2"}]})"));
  MotherAPI::RequestTopScores();
  MotherAPI::RequestBigHit();
  MotherAPI::RequestHeroes();
  world.Settle();
  EXPECT_EQ(scores, (std::vector<int>{9000, 0}));
  EXPECT_EQ(APIInterface::RetrieveTopScores().at(0).Username(), "A&B");
  // The listener reads the plain field, not TimeString(), so "1 minutes ago" must already have
  // been put right when the event fires.
  EXPECT_EQ(bigHits, std::vector<std::string>{"1 minute ago"});
  EXPECT_EQ(heroes, 2u);
  ASSERT_TRUE(Persistence::Heroes().has_value());
  // This record never went through a reply handler, so the rewording of a time in seconds has to
  // happen in TimeString() itself.
  BigHitResponse seconds;
  seconds.timeString = "42 seconds ago";
  EXPECT_EQ(seconds.TimeString(), "Less than a minute ago");
}

// With no lookup service set, the callback still runs, with an empty country code, so a caller is
// not left waiting. That accounts for the "" in front of "US" in the expected codes.
TEST_F(HubServicesTest, TheCountryLookupStoresWhateverItRead) {
  std::vector<std::string> codes;
  MotherAPI::RequestGeoData([&](const GeoDataResponse& g) { codes.push_back(g.countryCode); });  // no service set
  // No value means that the address was accepted. The test stops here otherwise, since the second
  // lookup would have nowhere to go.
  ASSERT_FALSE(BackendConfig::SetGeoDataUrl(world.backend.Url("geo/json")).has_value());
  world.backend.ReplyAt("geo/json", ScriptedReply::Json(R"({"countryCode":"US"})"));
  MotherAPI::RequestGeoData([&](const GeoDataResponse& g) { codes.push_back(g.countryCode); });
  world.Settle();
  // The address is set on BackendConfig and not on this world, so it is emptied again before the
  // checks.
  BackendConfig::SetGeoDataUrl("");
  EXPECT_EQ(codes, (std::vector<std::string>{"", "US"}));
  EXPECT_TRUE(Persistence::GeoData().IsUS());
  EXPECT_NE(Engine::Prefs::GetString(Persistence::kGeoDataKey).find("US"), std::string::npos);
}

TEST_F(HubServicesTest, PrivacyAndSupportPosts) {
  int consents = 0;
  BackendHooks::community.OnUserUpdatedPrivacySetting = [&] { ++consents; };
  BackendHooks::community.GetSupportInfo = [] { return std::string("\n\n v2.7.1b1"); };
  world.backend.Reply(Endpoint::PrivacyUpdate, ScriptedReply::Json(R"({"success":true})"));
  world.backend.Reply(Endpoint::Support, ScriptedReply::Json(R"({"success":true})"));
  MotherAPI::PostPrivacyOptionUpdate(false);
  world.Settle();
  // The argument false is sent as optout=1, the opposite sense, and qvid is 0 because nobody is
  // signed in.
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PrivacyUpdate).at(0).body, "qvid=0&optout=1");
  EXPECT_EQ(consents, 1);

  Engine::Application::SetDebugBuild(false);
  MotherAPI::PostSupportRequest("bug", "My card froze");
  world.Settle();
  // The body joins the player's text, the "-qvbreak-" mark and the support info, then
  // percent-encodes the result: a space becomes %20 and a line break %0a.
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Support).at(0).body,
            "message=My%20card%20froze-qvbreak-%0a%0a%20v2.7.1b1&category=bug");
  EXPECT_FALSE(world.engine.log().Contains("My card froze"));  // the player's text stays out of a release log
  // A developer account sends nothing.
  UserDetailsResponse dev;
  dev.success = true;
  dev.qvid = 3;
  dev.dev = true;
  Persistence::SetUserDetails(dev);
  MotherAPI::PostSupportRequest("bug", "test");
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Support).size(), 1u);
}

}  // namespace
