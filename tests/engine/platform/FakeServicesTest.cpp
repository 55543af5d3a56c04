/*
 * Drives the platform service interfaces through in-memory fakes. Use() installs a fake behind the
 * service's Current() and returns it, so a test can choose outcomes on the fake and make its calls
 * through the interface the app sees. Answers to asynchronous requests arrive when engine.Step()
 * runs a frame, which is why results are checked after a step. Permissions, the clipboard and the
 * engine's own analytics are static and are checked without one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/EngineAnalytics.h"
#include "engine/platform/FakeAdsService.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/platform/FakeSocialLogin.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "engine/platform/Permissions.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

class FakeServicesTest : public ::testing::Test {
 protected:
  Testing::Harness engine;
};

TEST_F(FakeServicesTest, SocialLoginFollowsTheChosenOutcomes) {
  // The desktop default: an SDK that can't start.
  bool initDone = false;
  // The callback says only that starting up has finished. Whether it worked has to be asked of
  // IsInitialized, which stays false here.
  SocialLogin::Current().Init([&] { initDone = true; });
  engine.Step();
  EXPECT_TRUE(initDone);
  EXPECT_FALSE(SocialLogin::Current().IsInitialized());

  auto& fb = FakeSocialLogin::Use();
  fb.initSucceeds = true;
  fb.profile = {{"id", "1001"}, {"email", "zoe@example.com"}, {"name", "Zoë"}};
  // The empty callback is accepted, and the fake still becomes initialised on the next step.
  fb.Init({});
  engine.Step();
  ASSERT_TRUE(SocialLogin::Current().IsInitialized());

  std::optional<SocialLoginResult> login;
  SocialLogin::Current().LogInWithReadPermissions({"public_profile", "email"},
                                                  [&](const SocialLoginResult& r) { login = r; });
  // Nothing is delivered inside the request itself, so a caller must not expect a result before
  // the next frame.
  EXPECT_FALSE(login);
  engine.Step();
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->error.empty());
  EXPECT_TRUE(SocialLogin::Current().IsLoggedIn());
  EXPECT_EQ(SocialLogin::Current().AccessToken(), fb.token);

  std::optional<SocialGraphResult> me;
  SocialLogin::Current().GraphGet("me?fields=name,email,first_name,last_name",
                                  [&](const SocialGraphResult& r) { me = r; });
  engine.Step();
  ASSERT_TRUE(me);
  // The graph answer is filled from the profile set on the fake, so the email given above comes
  // back under the same key.
  EXPECT_EQ(me->values.at("email"), "zoe@example.com");
  EXPECT_EQ(fb.loginRequests, (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));

  SocialLogin::Current().LogOut();
  EXPECT_EQ(SocialLogin::Current().AccessToken(), "");
  fb.loginOutcome = FakeSocialLogin::Outcome::Cancelled;
  // The callback overwrites the earlier successful result still held in login. The logout came
  // first, so a cancelled attempt leaves nobody logged in.
  SocialLogin::Current().LogInWithReadPermissions({"email"}, [&](const SocialLoginResult& r) { login = r; });
  engine.Step();
  EXPECT_TRUE(login->cancelled);
  EXPECT_FALSE(SocialLogin::Current().IsLoggedIn());

  std::optional<SocialShareResult> share;
  // Sharing has an outcome of its own, apart from the login outcome, which is still Cancelled at
  // this point.
  fb.shareOutcome = FakeSocialLogin::Outcome::Error;
  SocialLogin::Current().ShareLink("https://quendral.example/hit/1", "", "", "",
                                   [&](const SocialShareResult& r) { share = r; });
  engine.Step();
  EXPECT_FALSE(share->error.empty());
}

TEST_F(FakeServicesTest, AdsRaiseTheirEventsOnALaterFrame) {
  auto& ads = FakeAdsService::Use();
  // Taken after Use(), so it refers to the fake just installed: ads steers the outcomes while sdk
  // is called as the app would call it.
  AdsService& sdk = AdsService::Current();
  std::vector<std::string> events;
  sdk.interstitialReady.Add([&] { events.push_back("ready"); });
  // The code goes into the text, so a wrong code fails the comparison of events as well.
  sdk.interstitialLoadFailed.Add([&](AdError e) { events.push_back("failed " + std::to_string(e.code)); });
  sdk.interstitialOpened.Add([&] { events.push_back("opened"); });
  sdk.interstitialClosed.Add([&] { events.push_back("closed"); });
  sdk.rewardedVideoAvailabilityChanged.Add([&](bool a) { events.push_back(a ? "available" : "unavailable"); });
  sdk.rewardedVideoRewarded.Add([&] { events.push_back("rewarded"); });
  sdk.rewardedVideoClosed.Add([&] { events.push_back("video closed"); });
  sdk.rewardedVideoShowFailed.Add([&](AdError) { events.push_back("video failed"); });

  sdk.Init("1a2b3c4d", {AdUnit::RewardedVideo, AdUnit::Interstitial});
  sdk.LoadInterstitial();
  // Loading has been asked for, but its event waits for a frame.
  EXPECT_TRUE(events.empty());
  engine.Step();
  EXPECT_TRUE(sdk.IsInterstitialReady());
  sdk.ShowInterstitial();
  engine.Step();
  ads.interstitialFills = false;
  sdk.LoadInterstitial();
  engine.Step();
  // Two loads and one show give four entries: ready for the first load, opened and closed for the
  // show, then the failure with its code once fills are turned off.
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "opened", "closed", "failed 509"}));

  events.clear();
  sdk.ShowRewardedVideo();  // nothing available yet
  engine.Step();
  ads.SetRewardedAvailable(true);
  sdk.ShowRewardedVideo();
  engine.Step();
  ads.rewardedOutcome = FakeAdsService::RewardedOutcome::Skipped;
  sdk.ShowRewardedVideo();
  engine.Step();
  // Three shows are told apart here. The first fails, the second runs with the default outcome and
  // is rewarded before it closes, and the third is skipped and closes without a reward.
  // Availability is announced once and still holds for the third show.
  EXPECT_EQ(events, (std::vector<std::string>{"video failed", "available", "rewarded", "video closed", "video closed"}));

  sdk.SetConsent(false);
  sdk.SetMetaData("do_not_sell", "true");
  sdk.OnApplicationPause(true);
  // These calls raise no event to wait for. The fake keeps their arguments, so they can be read
  // back at once.
  EXPECT_EQ(ads.consent, false);
  EXPECT_EQ(ads.metaData.at("do_not_sell"), "true");
  EXPECT_EQ(ads.initKey, "1a2b3c4d");
  EXPECT_EQ(ads.pauses, std::vector<bool>{true});
}

TEST_F(FakeServicesTest, RemoteConfigFetchesActivatesAndFallsBackToDefaults) {
  auto& config = FakeRemoteConfig::Use();
  RemoteConfig& rc = RemoteConfig::Current();
  rc.SetDefaultsAsync({{"AdConfig", R"({"adStart":250})"}, {"ReviewConfig", R"({"promptEnabled":false})"}}, {});
  // The server knows ReviewConfig but not AdConfig, which lets the checks below show that falling
  // back to defaults works key by key.
  config.serverValues = {{"ReviewConfig", R"({"promptEnabled":true,"promptFrequency":20})"}};
  EXPECT_EQ(rc.LastFetchStatus(), RemoteFetchStatus::NoFetchYet);

  std::optional<bool> fetched, activated;
  rc.FetchAsync(12 * 3600, [&](bool ok) { fetched = ok; });
  // The status turns to Pending within the call itself, while the callback waits for the step.
  EXPECT_EQ(rc.LastFetchStatus(), RemoteFetchStatus::Pending);
  engine.Step();
  ASSERT_EQ(fetched, true);
  EXPECT_EQ(rc.LastFetchStatus(), RemoteFetchStatus::Success);
  EXPECT_EQ(rc.GetValue("ReviewConfig"), R"({"promptEnabled":false})");  // not active until activated
  rc.ActivateAsync([&](bool ok) { activated = ok; });
  engine.Step();
  EXPECT_EQ(activated, true);
  EXPECT_EQ(rc.GetValue("ReviewConfig"), R"({"promptEnabled":true,"promptFrequency":20})");
  // Activation replaced ReviewConfig only, so AdConfig keeps its default. A key found in neither
  // set gives nullopt, not an empty string.
  EXPECT_EQ(rc.GetValue("AdConfig"), R"({"adStart":250})");
  EXPECT_EQ(rc.GetValue("Unknown"), std::nullopt);
  // The fake records the expiration passed to each fetch, here 12 * 3600 = 43200.
  EXPECT_EQ(config.fetchExpirations, std::vector<double>{12 * 3600});

  config.fetchOutcome = FakeRemoteConfig::FetchOutcome::TaskFails;
  rc.FetchAsync(3600, [&](bool ok) { fetched = ok; });
  engine.Step();
  // The variable still held true from the first fetch, so false shows that the callback ran again
  // and reported the failure.
  EXPECT_EQ(fetched, false);
  EXPECT_EQ(rc.LastFetchStatus(), RemoteFetchStatus::Failure);
}

TEST_F(FakeServicesTest, TheDependencyCheckYieldsTheChosenStatusOrNone) {
  auto& check = FakeVendorDependencies::Use();
  for (auto outcome : {std::optional(DependencyStatus::Available), std::optional(DependencyStatus::UnavailableMissing),
                       std::optional<DependencyStatus>()}) {
    check.outcome = outcome;
    // In the last round the expected outcome is nullopt, which is also what got starts with. Only
    // this flag tells an empty answer that was delivered from a callback that never ran.
    bool called = false;
    std::optional<DependencyStatus> got;
    VendorDependencies::Current().CheckAndFixDependenciesAsync([&](std::optional<DependencyStatus> s) {
      called = true;
      got = s;
    });
    engine.Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(got, outcome);
  }
  EXPECT_EQ(NameOf(DependencyStatus::UnavailableMissing), "UnavailableMissing");
  // One check is counted for each of the three rounds.
  EXPECT_EQ(check.checks, 3);
}

TEST_F(FakeServicesTest, AReplacedFakeDeliversNothingMore) {
  bool called = false;
  FakeVendorDependencies::Use().CheckAndFixDependenciesAsync([&](auto) { called = true; });
  // Installing a second fake discards the answer still waiting in the first, so the step below has
  // nothing to deliver to the old callback.
  FakeVendorDependencies::Use();
  engine.Step();
  EXPECT_FALSE(called);
}

TEST_F(FakeServicesTest, AnalyticsKeepsWhatWasSentWhileCollectionIsOn) {
  auto& analytics = FakeAnalyticsService::Use();
  AnalyticsService& service = AnalyticsService::Current();
  // The explicit string and int64_t fix the type each parameter holds; the comparison below has to
  // use int64_t as well.
  service.LogEvent("cApp_PayloadClaimed", {{"Type", std::string("Points")}, {"Amount", int64_t{500}}});
  service.SetCollectionEnabled(false);
  service.LogEvent("cApp_HandPlayed", {});
  service.SetUserId("42");
  service.SetUserProperty("deviceId", "abc");
  // Two events were logged and one is kept, as collection was off for the second. The user id and
  // property set after that are still recorded, so the switch governs events alone.
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "cApp_PayloadClaimed");
  // Parameters keep the order they were given in, so Amount is at index 1.
  EXPECT_EQ(analytics.events[0].parameters[1], (AnalyticsParameter{"Amount", int64_t{500}}));
  EXPECT_EQ(analytics.userId, "42");
  EXPECT_EQ(analytics.userProperties.at("deviceId"), "abc");

  EngineAnalytics::SendCustomEvent("appSessionEnd", {{"appSessionLength", 60.0}});
  ASSERT_EQ(EngineAnalytics::Sent().size(), 1u);
  // std::get throws if the value holds another type, so this checks that 60.0 was kept as a double
  // as well as its amount.
  EXPECT_EQ(std::get<double>(EngineAnalytics::Sent()[0].values.at("appSessionLength")), 60.0);
}

TEST_F(FakeServicesTest, PermissionsAndClipboardAnswerAsSet) {
  // A permission that nobody has set counts as granted.
  EXPECT_TRUE(Permissions::HasUserAuthorizedPermission("android.permission.CAMERA"));
  Permissions::SetGranted("android.permission.CAMERA", false);
  EXPECT_FALSE(Permissions::HasUserAuthorizedPermission("android.permission.CAMERA"));
  Permissions::RequestUserPermissions({"android.permission.CAMERA"});
  EXPECT_EQ(Permissions::Requested().size(), 1u);

  Clipboard::SetText("QV-REF-1234");
  EXPECT_EQ(Clipboard::GetText(), "QV-REF-1234");
  std::string system;
  // The first function reads the text and the second writes it. Once they are set, SetText reaches
  // the backend's string.
  Clipboard::SetBackend([&] { return system; }, [&](const std::string& t) { system = t; });
  Clipboard::SetText("to the system");
  EXPECT_EQ(system, "to the system");
}

}  // namespace
}  // namespace Engine
