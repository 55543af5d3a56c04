// The address scheme: every endpoint's text, the base address setting, the query builder's encoding, and the
// website page addresses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/APIEndpoints.h"
#include "backend/BackendConfig.h"
#include "backend/PublicConstants.h"
#include "engine/testing/Harness.h"

using namespace Common::Core::API;

namespace {

// Each test gets a fresh fixture, so the harness exists before SetUp runs and lasts until after
// TearDown. The base address is state shared by the whole process. SetUp points it at a fixed test
// host, and the tests compare whole addresses built on that host.
class AddressTest : public ::testing::Test {
 protected:
  // An empty optional means the address was accepted. The check is fatal because a fatal failure
  // in SetUp skips the test body, so no test runs on whatever base address was there before.
  void SetUp() override { ASSERT_EQ(BackendConfig::SetBaseServerUrl("https://backend.example/"), std::nullopt); }
  // Runs even when a test body has failed, so the test host does not carry over to the next test
  // in the same process.
  void TearDown() override { BackendConfig::Reset(); }
  Engine::Testing::Harness engine;
};

// The rows must stand in the order of the Endpoint values, because the last loop uses an
// endpoint's number as its row index. A new endpoint therefore needs its row at the matching
// place, not simply at the end.
TEST_F(AddressTest, EveryEndpointIsItsPathTheAppTypeAndWhereMarkedThePlatform) {
  // The table of the API, written out: a change to any path or pair shows here.
  const std::pair<const std::string*, const char*> expected[] = {
      {&APIEndpoints::ConnectionTest, "site/connectiontest/?qv_app=qvmobile"},
      {&APIEndpoints::Login, "users/login/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::FacebookLogin, "facebook/?qv_app=qvmobile"},
      {&APIEndpoints::AppleLogin, "apple_signin/?qv_app=qvmobile"},
      {&APIEndpoints::Version, "version/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::VirtualLogin, "users/vlogin/?qv_app=qvmobile"},
      {&APIEndpoints::UserDetails, "users/user_id/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::EmailConfirmation, "users/confirm/?qv_app=qvmobile"},
      {&APIEndpoints::ChangeEmail, "users/email/?qv_app=qvmobile"},
      {&APIEndpoints::GameSession, "session/?qv_app=qvmobile"},
      {&APIEndpoints::Registration, "users/join/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::ScoreUpdate, "session/score/?qv_app=qvmobile"},
      {&APIEndpoints::TopScores, "site/topscores/?qv_app=qvmobile"},
      {&APIEndpoints::BigHit, "site/bighit/?qv_app=qvmobile"},
      {&APIEndpoints::Leaderboard, "leaderboard/?qv_app=qvmobile"},
      {&APIEndpoints::Contests, "contests/?qv_app=qvmobile"},
      {&APIEndpoints::Heroes, "site/heroes/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::GameInfo, "games/?qv_app=qvmobile"},
      {&APIEndpoints::Settings, "settings/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::PlayerPointsUpdate, "playerpoints/add/?qv_app=qvmobile"},
      {&APIEndpoints::PostScreenshot, "screen/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::UserImage, "users/pic/?qv_app=qvmobile"},
      {&APIEndpoints::Stoplight, "games/training/?qv_app=qvmobile"},
      {&APIEndpoints::PrivacyUpdate, "users/privacy_update/?qv_app=qvmobile"},
      {&APIEndpoints::Support, "support/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::DeleteAccount, "users/delete/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::PlayersClub_UserData, "playerpoints/request/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_EarnPoints, "playerpoints/types/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_RedeemList, "playerpoints/redeem_list/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_RedeemProduct, "playerpoints/redeem/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_AchievementsList, "achievements/list/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_AchievementUnlocks, "achievements/user/?qv_app=qvmobile"},
      {&APIEndpoints::PlayersClub_Feedback, "playerpoints/feedback/?qv_app=qvmobile&platform=android"},
      {&APIEndpoints::PlayersClub_RewardedAd, "playerpoints/video/?qv_app=qvmobile"},
  };
  // Fatal, because the last loop indexes this table by endpoint number and a missing row could
  // send it past the end.
  ASSERT_EQ(std::size(expected), APIEndpoints::kRoutes.size());
  std::set<std::string> distinct;
  // The left side points at the named string and the right side is its literal, so the pointer is
  // dereferenced to compare contents.
  for (const auto& [property, text] : expected) {
    EXPECT_EQ(*property, text);
    distinct.insert(*property);
  }
  // Two endpoints with the same text would collapse into one entry of the set and leave it smaller
  // than the route list.
  EXPECT_EQ(distinct.size(), APIEndpoints::kRoutes.size());
  // Looks each text up a second way, by enum value. Suffix must return the same text as the named
  // string in that row, and a row out of place fails here under the route's name.
  for (const EndpointRoute& route : APIEndpoints::kRoutes)
    EXPECT_EQ(APIEndpoints::Suffix(route.endpoint), *expected[static_cast<size_t>(route.endpoint)].first) << route.name;
}

TEST_F(AddressTest, GetUrlPutsTheRootAndApiPathInFront) {
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::ScoreUpdate),
            "https://backend.example/qv_api/session/score/?qv_app=qvmobile");
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::Login),
            "https://backend.example/qv_api/users/login/?qv_app=qvmobile&platform=android");
  // The overload that takes the enum value and the one that takes the endpoint's text must build
  // the same address.
  EXPECT_EQ(APIEndpoints::GetUrl(Endpoint::Login), APIEndpoints::GetUrl(APIEndpoints::Login));
}

TEST_F(AddressTest, QueryPairsFollowInOrderWithTextsEncodedAndNumbersInDecimal) {
  // The endpoint's text already holds the question mark, so every added pair starts with an
  // ampersand. The minus sign of -1 is kept as it is.
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::GameSession, {{"qvid", 1234567}, {"token", "ab12"}, {"gameid", -1}}),
            "https://backend.example/qv_api/session/?qv_app=qvmobile&qvid=1234567&token=ab12&gameid=-1");
  // Texts that would change the query if sent raw: a pair separator, an equals sign, a fragment, a blank, a
  // plus, a percent, line breaks and non-ASCII letters.
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::ChangeEmail, {{"email", "a+b&qvid=9#x y%z\r\n\xC3\xA9"}}),
            "https://backend.example/qv_api/users/email/?qv_app=qvmobile"
            "&email=a%2bb%26qvid%3d9%23x%20y%25z%0d%0a%c3%a9");
  // An empty text still sends its key and equals sign. The pairs follow the platform pair where
  // the endpoint has one.
  EXPECT_EQ(APIEndpoints::GetUrl(Endpoint::PlayersClub_Feedback, {{"stars", 5}, {"comment", ""}}),
            "https://backend.example/qv_api/playerpoints/feedback/?qv_app=qvmobile&platform=android&stars=5&comment=");
}

TEST_F(AddressTest, WebsitePagesCarryThePageKey) {
  using URLType = PublicConstants::URLType;
  // The keys go into the address unencoded. The last one relies on that: its ampersand closes the
  // dest value and opens a gameid pair that is still empty.
  const std::pair<URLType, const char*> pages[] = {
      {URLType::Quendral, "home"},      {URLType::CreateAccount, "join"},   {URLType::Contests, "contests"},
      {URLType::Account, "account"},    {URLType::Stats, "stats"},          {URLType::Paytables, "paytables"},
      {URLType::TrevessaTourney, "trevessa"}, {URLType::Help, "help"},      {URLType::FacebookLogin, "fblogin"},
      {URLType::ForgotPassword, "forgotpass"}, {URLType::TermsConditions, "terms"},
      {URLType::FindInCasinos, "find&gameid="},
  };
  for (const auto& [type, key] : pages)
    EXPECT_EQ(PublicConstants::GetUrl(type),
              std::string("https://backend.example/qvmobileapp/site/visit/?platform=android&dest=") + key);
  // The store page is not built on the base address: it stays the default store address although
  // SetUp has changed the host.
  EXPECT_EQ(PublicConstants::GetUrl(URLType::AppStore), std::string(BackendConfig::kDefaultStoreUrl));
  EXPECT_EQ(PublicConstants::StoreURL(), std::string(BackendConfig::kDefaultStoreUrl));
  // Numbers outside the known pages, above or below, give the error page on the current host.
  EXPECT_EQ(PublicConstants::GetUrl(static_cast<URLType>(13)), "https://backend.example/error");
  EXPECT_EQ(PublicConstants::GetUrl(static_cast<URLType>(-1)), "https://backend.example/error");
}

TEST_F(AddressTest, TheKenoAppChangesTheWebsitePrefixButNotTheApi) {
  // The hook is read when an address is built, so setting it here is enough to change the
  // addresses that follow.
  PublicConstants::isKenoApp = [] { return true; };
  EXPECT_EQ(PublicConstants::GetUrl(PublicConstants::URLType::Help),
            "https://backend.example/kenomobileapp/site/visit/?platform=android&dest=help");
  // The overload that takes text appends it directly to the site prefix, without the visit path,
  // platform or dest.
  EXPECT_EQ(PublicConstants::GetUrl("x/"), "https://backend.example/kenomobileapp/x/");
  // The API address keeps both its path and its qv_app value while the hook answers true.
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::ScoreUpdate),
            "https://backend.example/qv_api/session/score/?qv_app=qvmobile");
}

}  // namespace
