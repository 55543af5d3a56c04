// Analytics and remote configuration: the SDK's start through the dependency check (on the main thread), events sent
// only in release builds once ready, the user id and the device id under the player's consent, the listener's
// handlers, the engine's app-session channel, and remote values applied on the main thread or defaults kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/AnalyticsSender.h"
#include "backend/FirebaseConfig.h"
#include "backend/FirebaseListener.h"
#include "backend/FirebaseLogger.h"
#include "backend/FirebaseManager.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineAnalytics.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "foundation/loading/Loader.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core::API;
using namespace Common::Core::API::Testing;
using namespace Common::Firebase;
using Engine::DependencyStatus;
using Event = FirebaseLogger::EventType;
using Loader = Common::Core::Loading::New::Loader;

namespace {

// A dependency check that answers from another thread, as the real SDK does.
class WorkerThreadDependencies final : public Engine::VendorDependencies {
 public:
  void CheckAndFixDependenciesAsync(std::function<void(std::optional<DependencyStatus>)> done) override {
    // The thread is joined before the call returns, so the answer has been delivered by then, but
    // on a thread that has already ended. Whatever the receiver does with it must be handed over
    // to the main thread, and the run stays repeatable because nothing is left racing.
    std::thread([done = std::move(done)] { done(DependencyStatus::Available); }).join();
  }
};

// A backend world with the SDK's fakes, in a release build.
struct SdkWorld {
  // The member world is built before this body runs, so the fakes are put in place on top of a
  // finished backend world. The build flag is set here for each new world; a test that wants a
  // debug build has to set it after construction.
  SdkWorld() {
    analytics = &Engine::FakeAnalyticsService::Use();
    dependencies = &Engine::FakeVendorDependencies::Use();
    remote = &Engine::FakeRemoteConfig::Use();
    Engine::Application::SetDebugBuild(false);
  }

  // The SDK's components on one object, the manager last (its start runs the check); steps until the check ended.
  FirebaseManager* StartSdk(bool verbose = true) {
    // The components join the object that the account world already provides, so Find must succeed
    // here; the result is used without a check.
    Engine::GameObject* holder = world.engine.Find("APIInterface");
    holder->AddComponent<FirebaseLogger>();
    holder->AddComponent<FirebaseConfig>();
    holder->AddComponent<FirebaseListener>();
    auto* manager = holder->AddComponent<FirebaseManager>();
    // The flag is set after the component is added but before the first step, so it is in place
    // while the four frames run the check.
    manager->verboseLogging = verbose;
    world.engine.Step(4);
    return manager;
  }

  // Names are in sending order and without parameters, enough for tests that care whether an event
  // went out rather than what it carried.
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }

  // Stores the user's details without raising UserAPI::onLogin. A test can thus have a signed-in
  // player whose login event has not come, and raise the event itself at the moment it wants.
  static void SignIn(int qvid) {
    UserDetailsResponse user;
    user.success = true;
    user.qvid = qvid;
    Persistence::SetUserDetails(user);
  }

  AccountWorld world;
  // These three point at the fakes that Use() returned by reference; the struct does not own or
  // delete them.
  Engine::FakeAnalyticsService* analytics = nullptr;
  Engine::FakeVendorDependencies* dependencies = nullptr;
  Engine::FakeRemoteConfig* remote = nullptr;
};

// Tests with one scenario take the world as a base class. The table-driven tests use plain TEST
// and build an SdkWorld inside the loop, because each row needs an SDK that has not started yet.
class AnalyticsTest : public ::testing::Test, public SdkWorld {};

TEST(AnalyticsSdkTest, EventsAreSentOnlyInReleaseBuildsAfterASuccessfulCheck) {
  struct Case {
    const char* name;
    bool debug;
    std::optional<DependencyStatus> check;
    bool sent;
    bool logged;  // the verbose line
  };
  // Logging and sending are separate outcomes: the debug row with an available SDK writes the
  // verbose line and still sends nothing. The two failing rows do neither, and the last one has no
  // status at all, which stands for a check whose task failed.
  const Case cases[] = {
      {"release, available", false, DependencyStatus::Available, true, true},
      {"debug, available", true, DependencyStatus::Available, false, true},
      {"release, unavailable", false, DependencyStatus::UnavailableMissing, false, false},
      {"release, the check's task failed", false, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdkWorld sdk;
    // Both settings come after the constructor, which selects a release build, and before
    // StartSdk, which runs the check that reads the outcome.
    Engine::Application::SetDebugBuild(c.debug);
    sdk.dependencies->outcome = c.check;
    FirebaseLogger::LogEvent(Event::Hand_Played);  // before any check: dropped, not even logged
    sdk.StartSdk();
    EXPECT_EQ(FirebaseManager::FirebaseInitialized(), c.check == DependencyStatus::Available);
    FirebaseLogger::LogEvent(Event::Hand_Played);
    FirebaseLogger::LogEvent(static_cast<Event>(99));  // outside the vocabulary: never sent
    // In the first row three calls are made and one name comes out: the call before the start is
    // dropped, the one after it is sent, and the value 99 has no name to send.
    EXPECT_EQ(sdk.SentNames(), c.sent ? std::vector<std::string>{"cApp_HandPlayed"} : std::vector<std::string>{});
    int lines = 0;
    // The comparison yields 0 or 1 and is added up, so this counts exact matches. A count of 1
    // also proves that the call before the check left no line, since it would have had the same
    // text.
    for (const auto& e : sdk.world.engine.log().Entries()) lines += e.message == "FirebaseManager.LogMessage: Hand_Played";
    EXPECT_EQ(lines, c.logged ? 1 : 0);
    if (c.check == DependencyStatus::UnavailableMissing) {
      EXPECT_TRUE(sdk.world.engine.log().Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    }
  }
}

TEST_F(AnalyticsTest, TheCheckWorksOnTheMainThreadWhereverTheSdkAnswers) {
  // Takes the place of the fake that the fixture's constructor installed, so it has to happen
  // before StartSdk runs the check.
  Engine::VendorDependencies::Install(std::make_unique<WorkerThreadDependencies>());
  const std::thread::id mainThread = std::this_thread::get_id();
  // Stays empty if the event is never raised, which the ASSERT below reports separately from an
  // event raised on the wrong thread.
  std::optional<std::thread::id> readyOn;
  FirebaseManager::OnFirebaseInitialized.Add([&] { readyOn = std::this_thread::get_id(); });
  SignIn(41);
  StartSdk();
  ASSERT_TRUE(readyOn.has_value());
  EXPECT_EQ(*readyOn, mainThread);
  // No login event was raised, so the id 41 can only have been picked up from the stored details
  // when the SDK became ready.
  EXPECT_EQ(analytics->userId, "41");
}

TEST(AnalyticsSdkTest, TheUserIdAndTheDeviceIdFollowTheLoginAndTheConsent) {
  struct Case {
    const char* name;
    bool signedIn;
    Common::Core::API::ConsentState consent;
    // The identifier is known only at run time, so the table holds a marker word that the check
    // below swaps for the real value.
    const char* userId;  // "device": the device's identifier
    bool deviceProperty;
    bool collecting;
  };
  // The login and the consent act on different things. Both signed-in rows expect the id 41,
  // whatever the consent, while the device property and the collection switch follow the consent
  // alone: true in the two accepted rows, false in the two refused ones.
  const Case cases[] = {
      {"signed in, consent given", true, ConsentState::Accepted, "41", true, true},
      {"signed out, consent given", false, ConsentState::Accepted, "device", true, true},
      {"signed out, consent refused", false, ConsentState::Rejected, "", false, false},
      {"signed in, consent refused", true, ConsentState::Rejected, "41", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdkWorld sdk;
    if (c.signedIn) SdkWorld::SignIn(41);
    // The first setting stays accepted in each row and only the second varies, so the differences
    // between rows with the same login come from the second one. It is stored before the start,
    // which has to read it.
    Persistence::SetDataConsent(DataSharingSettings{ConsentState::Accepted, c.consent});
    sdk.StartSdk();
    const std::string device = Engine::Device::deviceUniqueIdentifier();
    EXPECT_EQ(sdk.analytics->userId, std::string(c.userId) == "device" ? device : c.userId);
    EXPECT_EQ(sdk.analytics->userProperties.count("deviceId"), c.deviceProperty ? 1u : 0u);
    EXPECT_EQ(sdk.analytics->collectionEnabled, c.collecting);
  }
}

TEST_F(AnalyticsTest, TheListenerLogsSignInOncePerLoginAndNamesTheRest) {
  SignIn(41);
  StartSdk(false);
  UserAPI::onLogin.Raise();
  SignIn(42);
  UserAPI::onLogin.Raise();  // a refresh: the id again, no second sign-in
  EXPECT_EQ(analytics->userId, "42");
  // Logout swaps the player's id for the device's and also arms the sign-in event again. Of the
  // three onLogin raises in this test the first and the third are therefore logged, giving the two
  // cApp_Login entries in the expected list.
  UserAPI::onLogout.Raise();
  EXPECT_EQ(analytics->userId, Engine::Device::deviceUniqueIdentifier());
  UserAPI::onLogin.Raise();
  // The registration event carries no method itself; the Type parameter "Email" comes from this
  // stored value, so it must be set before the raise.
  Persistence::LastAuthMethod = Persistence::AuthMethod::Email;
  UserAPI::onRegistrationSuccess.Raise();
  // A theme with its default preset index is reported as "Custom", one with index 3 as the text
  // "3".
  FirebaseListener::OnThemeApplied(FirebaseDatabase::Theme{});
  FirebaseDatabase::Theme preset;
  preset.presetIndex = 3;
  FirebaseListener::OnThemeApplied(preset);
  FirebaseListener::OnSocialURLOpened(SocialType::Twitter);
  FirebaseListener::OnNotificationPayloadClaimed(Common::Core::Notifications::RewardType::Points, 600);
  FirebaseListener::OnUserFeedbackSubmitted(4);

  using P = Engine::AnalyticsParameter;
  // The parameter's type is part of the comparison: Type values are texts, even the preset number,
  // while Amount and Stars are 64-bit integers. The order matters too, as the lists are compared
  // index by index.
  const std::vector<std::pair<std::string, std::vector<P>>> expected = {
      {"cApp_Login", {}},
      {"cApp_Login", {}},
      {"cApp_Register", {P{"Type", std::string("Email")}}},
      {"cApp_ThemeChanged", {P{"Type", std::string("Custom")}}},
      {"cApp_ThemeChanged", {P{"Type", std::string("3")}}},
      {"cApp_SocialOpened", {P{"Type", std::string("Twitter")}}},
      {"cApp_PayloadClaimed", {P{"Type", std::string("Points")}, P{"Amount", int64_t{600}}}},
      {"cApp_FeedbackLeft", {P{"Stars", int64_t{4}}}},
  };
  // Fatal on purpose of the loop below, which indexes the sent events by the expected list's size.
  ASSERT_EQ(analytics->events.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(analytics->events[i].name, expected[i].first);
    EXPECT_EQ(analytics->events[i].parameters, expected[i].second);
  }
}

TEST_F(AnalyticsTest, SceneLoadsFetchTheConfigAtTheHubAndReportGames) {
  // A fetch does nothing before the SDK is ready, so without this start the hub row could not see
  // one.
  StartSdk();
  struct Case {
    const char* scene;
    bool fetches;
    bool launched;
  };
  // The hub scene asks for the configuration and reports no game. The scene ending in _ROOT and
  // MemoryUnload do neither, and the one ending in _3H counts as a launched game.
  const Case cases[] = {
      {"Mother_Universal", true, false},
      {"QVGlendorDraw_ROOT", false, false},
      {"MemoryUnload", false, false},
      {"QVGlendorDraw_3H", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // All rows share one world. Events are cleared for each row, while the fetch list keeps
    // growing and is compared with its size before the load.
    analytics->events.clear();
    const size_t fetches = remote->fetchExpirations.size();
    Engine::Scene& scene = world.engine.LoadScene(c.scene, [](Engine::Scene&) {});
    // The type is set before the event is raised, so handlers that look at it see the new scene's
    // type and not the previous row's.
    Loader::SetSceneType(scene);
    Loader::OnSceneRequested.Raise(&scene);
    EXPECT_EQ(remote->fetchExpirations.size() - fetches, c.fetches ? 1u : 0u);
    EXPECT_EQ(SentNames(), c.launched ? std::vector<std::string>{"cApp_Launched"} : std::vector<std::string>{});
  }
}

TEST_F(AnalyticsTest, AppSessionsFollowTheFocusWithDeviceFactsOnlyUnderConsent) {
  // Focus is given before the sender exists, so this call itself reports nothing; the first
  // session start is seen only after the component has been added and stepped.
  Engine::Application::NotifyFocus(true);
  world.engine.Find("APIInterface")->AddComponent<Common::Init::AnalyticsSender>();
  world.engine.Step(2);
  world.engine.Advance(60);
  Engine::Application::NotifyFocus(false);
  // The change falls between two sessions: the first start was sent under the world's initial
  // consent and has the device model, the second start is sent after the refusal and has no
  // values.
  Persistence::SetDataConsent(DataSharingSettings{ConsentState::Accepted, ConsentState::Rejected});
  Engine::Application::NotifyFocus(true);
  // The second quit must add nothing. One focus loss and one quit end the two sessions, which
  // makes four entries; a repeated end would make five.
  Engine::Application::NotifyQuit();
  Engine::Application::NotifyQuit();
  const auto& sent = Engine::EngineAnalytics::Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "appSessionStart");
  EXPECT_EQ(sent[0].values.count("deviceModel"), 1u);
  EXPECT_EQ(sent[1].name, "appSessionEnd");
  // The 60 seconds advanced while in focus are the length of the first session. No time is
  // advanced in the second, so its length is near 0.
  EXPECT_NEAR(std::get<double>(sent[1].values.at("appSessionLength")), 60, 0.5);
  EXPECT_EQ(sent[2].name, "appSessionStart");
  EXPECT_TRUE(sent[2].values.empty());  // consent refused: no device facts
  EXPECT_EQ(sent[3].name, "appSessionEnd");
  EXPECT_NEAR(std::get<double>(sent[3].values.at("appSessionLength")), 0, 0.1);
}

// ---- remote configuration

TEST_F(AnalyticsTest, RemoteValuesApplyOnTheMainThreadAndTheirAbsenceKeepsTheDefaults) {
  FirebaseConfig::FetchConfig();  // before the SDK is ready: nothing, and not remembered
  EXPECT_TRUE(remote->fetchExpirations.empty());
  StartSdk();
  // The defaults are compared as exact text, so the order of the names and the lack of spaces
  // count as well as the values.
  EXPECT_EQ(remote->defaults.at("AdConfig"),
            R"({"adDeltaMins":0,"adDeltaSecs":15,"adFrequency":50,"adStart":250,"rewardedAdPromptDelta":5})");
  EXPECT_EQ(remote->defaults.at("ReviewConfig"), R"({"promptEnabled":false,"promptFrequency":50})");
  std::vector<FirebaseConfig::AdConfig> fetched;
  FirebaseConfig::OnAdConfigFetched.Add([&](const FirebaseConfig::AdConfig& a) { fetched.push_back(a); });

  // Nothing on the service: the defaults come back, the review prompt stays off.
  FirebaseConfig::FetchConfig();
  EXPECT_TRUE(fetched.empty());  // applied on a later frame, from the dispatcher
  world.engine.Step(6);
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0], FirebaseConfig::kStartingAdConfig);
  EXPECT_FALSE(Persistence::reviewPromptEnabled);
  EXPECT_EQ(Persistence::reviewPromptFrequency, 50);

  // The names come in another order than in the defaults, which must not matter to reading them.
  remote->serverValues = {{"AdConfig", R"({"adStart":100,"adFrequency":20,"rewardedAdPromptDelta":3,"adDeltaMins":2,"adDeltaSecs":5})"},
                          {"ReviewConfig", R"({"promptEnabled":true,"promptFrequency":20})"}};
  FirebaseConfig::FetchConfig();
  world.engine.Step(6);
  ASSERT_EQ(fetched.size(), 2u);
  // The pause is split over two fields: 2 minutes and 5 seconds make 2 * 60 + 5 = 125 seconds,
  // against 15 in the defaults.
  EXPECT_EQ(fetched[1].adDeltaMins * 60 + fetched[1].adDeltaSecs, 125);
  EXPECT_TRUE(Persistence::reviewPromptEnabled);
  EXPECT_EQ(Persistence::reviewPromptFrequency, 20);
  // Two entries for three calls: the one made before the SDK was ready never reached the service.
  // In a release build each asks for values no older than 12 hours, 43200 seconds.
  EXPECT_EQ(remote->fetchExpirations, (std::vector<double>{12 * 3600.0, 12 * 3600.0}));
}

TEST_F(AnalyticsTest, AFailedFetchOrAMalformedValueChangesNothing) {
  StartSdk();
  // Counts over both fetches below, the failed one and the one with bad values, and has to be 0
  // after the two.
  int fetched = 0;
  FirebaseConfig::OnAdConfigFetched.Add([&](const FirebaseConfig::AdConfig&) { ++fetched; });
  remote->fetchOutcome = Engine::FakeRemoteConfig::FetchOutcome::Failure;
  FirebaseConfig::FetchConfig();
  world.engine.Step(6);
  remote->fetchOutcome = Engine::FakeRemoteConfig::FetchOutcome::Success;
  // The ad value is not JSON at all. The review value parses and says that the prompt is enabled,
  // with a frequency of 9, yet the prompt must stay off: its good-looking half is not applied
  // either.
  remote->serverValues = {{"AdConfig", "{not json"}, {"ReviewConfig", R"({"promptEnabled":true,"promptFrequency":9})"}};
  FirebaseConfig::FetchConfig();
  world.engine.Step(6);
  EXPECT_EQ(fetched, 0);
  EXPECT_FALSE(Persistence::reviewPromptEnabled);
  Engine::Application::SetDebugBuild(true);
  FirebaseConfig::FetchConfig();
  // A debug build accepts values up to one hour old instead of twelve. The expiration is recorded
  // during the call, so no frame has to be stepped first.
  EXPECT_EQ(remote->fetchExpirations.back(), 3600.0);
}

}  // namespace
