// The connection check against the fake backend: attempts and their time-out, the schedule of follow-up checks
// on game time, the announcements (InternetAccessible at every finished check, onNetworkStateChange on flips
// and scene loads), and what the first success of a run starts. Frames step by the harness's fixed 1/60 s;
// frames wait a little real time only while a socket answer is on its way.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/Connection.h"
#include "backend/ServerPing.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "foundation/Messenger.h"
#include "tests/support/BackendWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::API::Testing;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const ScriptedReply kOnline = ScriptedReply::Json(R"({"success":true})");

// The services behind the facade, as far as the connection check reaches them.
struct ProbeBackend : APIInterface::Backend {
  bool userStored = false;
  bool activelyLoggedIn = false;
  int versionChecks = 0;
  int storedLogins = 0;
  int bigHitRetries = 0;

  UserDetailsResponse GetUser() override {
    UserDetailsResponse user;
    user.qvid = userStored ? 17 : 0;
    return user;
  }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return Connection::IsConnected(); }
  void PostDrawDetails() override {}
  bool IsActivelyLoggedIn() override { return activelyLoggedIn; }
  void PostLoginFromStoredCredentials() override { ++storedLogins; }
  void RequestVersionDetails() override { ++versionChecks; }
  void RetryStoredBigHitUpload() override { ++bigHitRetries; }
};

struct AccessProbe {
  std::vector<bool> seen;
  void On(bool accessible) { seen.push_back(accessible); }
};

class ConnectionCheckTest : public ::testing::Test {
 protected:
  using InternetAccessible = MessengerMessage<MessengerMessageType::InternetAccessible>;

  void SetUp() override {
    APIInterface::SetBackend(&services);
    InternetAccessible::AddListener({&accessible, &AccessProbe::On});
    Connection::onNetworkStateChange.Add([this](bool connected) { stateChanges.push_back(connected); });
  }
  void TearDown() override { Engine::Device::SetInternetReachability(std::nullopt); }

  static double Now() { return Engine::Time::timeAsDouble(); }
  size_t Pings() const { return world.backend.RequestsTo(Endpoint::ConnectionTest).size(); }

  // Steps until the running check has ended (its answer comes over a real socket); the time of that frame.
  // Each frame waits 4 ms of real time, so the 10 s attempts of game time last at least 2.5 s of real time: a
  // loaded machine still answers a loopback ping well within one attempt.
  double FinishCheck(std::chrono::microseconds pause = std::chrono::microseconds(4000)) {
    EXPECT_TRUE(world.engine.StepUntilReal([] { return !Connection::isTestingConnection; }, 10, pause));
    return Now();
  }
  // Steps fixed frames until the next check starts (or, failing at once, has finished); the time of that frame.
  double NextCheck(double maxSeconds = 60) {
    const size_t finished = accessible.seen.size();
    const bool started = world.engine.StepUntil(
        [&] { return Connection::isTestingConnection || accessible.seen.size() > finished; },
        static_cast<int>(maxSeconds / kFrame));
    EXPECT_TRUE(started);
    return Now();
  }
  static void ExpectDelay(double from, double to, double delay) {
    EXPECT_GE(to - from, delay - 1e-6);
    EXPECT_LE(to - from, delay + kFrame + 1e-6);
  }

  AccessProbe accessible;
  ProbeBackend services;
  BackendWorld world;
  std::vector<bool> stateChanges;
  bool& userStored = services.userStored;
  bool& activelyLoggedIn = services.activelyLoggedIn;
  const int& versionChecks = services.versionChecks;
  const int& storedLogins = services.storedLogins;
  const int& bigHitRetries = services.bigHitRetries;
};

TEST_F(ConnectionCheckTest, TheFirstSuccessQueuesTheVersionCheckForTheHubAndLogsTheStoredUserInOnce) {
  userStored = true;
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  APIInterface::Initialise();
  EXPECT_TRUE(Connection::isTestingConnection);
  const double firstSuccess = FinishCheck();

  EXPECT_TRUE(Connection::IsConnected());
  EXPECT_TRUE(Connection::initialConnectionComplete);
  APIInterface::SetBackend(nullptr);
  EXPECT_TRUE(APIInterface::IsConnected()) << "without services the facade answers with the check's state";
  APIInterface::SetBackend(&services);
  EXPECT_EQ(accessible.seen, std::vector<bool>{true});
  EXPECT_EQ(stateChanges, std::vector<bool>{true});
  EXPECT_EQ(storedLogins, 1);
  EXPECT_EQ(bigHitRetries, 1);
  EXPECT_EQ(versionChecks, 0) << "still in the start-up scene: queued for the hub";
  EXPECT_EQ(APIInterface::queuedActionsOnMotherLoad.size(), 1u);
  const auto ping = world.backend.RequestsTo(Endpoint::ConnectionTest);
  ASSERT_EQ(ping.size(), 1u);
  EXPECT_EQ(ping[0].method, "GET");
  EXPECT_EQ(ping[0].target, "/qv_api/site/connectiontest/?qv_app=qvmobile");

  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  EXPECT_EQ(versionChecks, 1);
  EXPECT_TRUE(APIInterface::queuedActionsOnMotherLoad.empty());
  EXPECT_EQ(stateChanges, (std::vector<bool>{true, true})) << "a scene load repeats the state";

  ExpectDelay(firstSuccess, NextCheck(), Connection::kNextCheckAfterSuccess);
  FinishCheck();
  EXPECT_EQ(Pings(), 2u);
  EXPECT_EQ(storedLogins, 1) << "the scheduled checks don't log in";
  EXPECT_EQ(bigHitRetries, 2);
  EXPECT_EQ(accessible.seen, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(stateChanges, (std::vector<bool>{true, true})) << "no flip, no change event";

  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  EXPECT_EQ(versionChecks, 1) << "a later hub load asks nothing";
}

TEST_F(ConnectionCheckTest, AFirstSuccessWhileTheHubIsActiveAsksForTheVersionAtOnce) {
  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  APIInterface::Initialise();
  FinishCheck();
  EXPECT_EQ(versionChecks, 1);
  EXPECT_TRUE(APIInterface::queuedActionsOnMotherLoad.empty());
}

TEST_F(ConnectionCheckTest, OnlyACheckWithLoginLogsAStoredUserInWhoIsNotAlreadyActive) {
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  APIInterface::Initialise();  // with login, but nobody stored
  FinishCheck();
  EXPECT_EQ(storedLogins, 0);

  userStored = true;
  activelyLoggedIn = true;
  Connection::CheckNetwork(true);
  FinishCheck();
  EXPECT_EQ(storedLogins, 0);

  activelyLoggedIn = false;
  Connection::CheckNetwork(false);
  FinishCheck();
  EXPECT_EQ(storedLogins, 0);
  Connection::CheckNetwork(true);
  FinishCheck();
  EXPECT_EQ(storedLogins, 1);
  EXPECT_EQ(versionChecks + static_cast<int>(APIInterface::queuedActionsOnMotherLoad.size()), 1)
      << "the version check belongs to the first success only";
}

// One fresh world per reply: a retry that the schedule starts sends its ping at once on the HTTP worker, so a
// reply changed after it has started would race that ping.
class FailedReplyTest : public ConnectionCheckTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedReplyTest, AReplyWithoutATrueSuccessFailsAtOnceWithTheErrorLog) {
  const char* body = GetParam();
  world.backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Json(body));
  APIInterface::Initialise();
  const double failed = FinishCheck();
  EXPECT_EQ(Pings(), 1u) << "no further attempt";
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_TRUE(world.engine.log().Contains(Engine::LogLevel::Error, "Ping Server JSON error. No success field"));
  // The reply itself never reaches the log: it may be huge or steer the terminal.
  for (const auto& entry : world.engine.log().Entries()) {
    EXPECT_EQ(entry.message.find("owned"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find('\x1b'), std::string::npos) << entry.message;
  }
  EXPECT_TRUE(Connection::Instance()->IsInvoking(Connection::kStartNetworkCheckWithLogin));
  ExpectDelay(failed, NextCheck(), Connection::kRetryBeforeFirstConnection);
  EXPECT_EQ(accessible.seen.front(), false);
  EXPECT_TRUE(stateChanges.empty()) << "never online: nothing flipped";
}

INSTANTIATE_TEST_SUITE_P(Replies, FailedReplyTest,
                         ::testing::Values("{}", R"({"success":false})", "FAIL",
                                           "{\"success\":false,\"x\":\"\x1b]0;owned\x07\x1b[2J\"}"));

TEST_F(ConnectionCheckTest, FourErrorStatusesAndThenASuccessMakeASuccessfulCheck) {
  world.backend.Queue(Endpoint::ConnectionTest, std::vector<ScriptedReply>(4, ScriptedReply::Status(503)));
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  APIInterface::Initialise();
  FinishCheck();
  EXPECT_EQ(Pings(), 5u);
  EXPECT_TRUE(Connection::IsConnected());
  EXPECT_EQ(accessible.seen, std::vector<bool>{true});
}

TEST_F(ConnectionCheckTest, ABackendThatNeverAnswersFailsAfterFiveAttemptsOfTenSecondsOfGameTime) {
  world.backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Never());
  const double start = Now();
  APIInterface::Initialise();
  const double failed = FinishCheck(std::chrono::microseconds(100));
  // Each attempt counts the frame it was sent in, so five of them take 5 x 600 frames of game time.
  EXPECT_GE(failed - start, 5 * ServerPing::pingTimeout - 1e-6);
  EXPECT_LT(failed - start, 5 * ServerPing::pingTimeout + 5 * kFrame);
  EXPECT_TRUE(world.backend.WaitForRequests(5));
  EXPECT_EQ(Pings(), 5u);
  EXPECT_EQ(accessible.seen, std::vector<bool>{false});
  ExpectDelay(failed, NextCheck(), Connection::kRetryBeforeFirstConnection);
}

TEST_F(ConnectionCheckTest, ARefusingAddressUsesUpTheAttemptsWithinFrames) {
  BackendConfig::SetBaseServerUrl(FakeBackend::RefusingBaseUrl());
  const double start = Now();
  APIInterface::Initialise();
  const double failed = FinishCheck();
  EXPECT_LT(failed - start, ServerPing::pingTimeout) << "no attempt waited for its time-out";
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_EQ(accessible.seen, std::vector<bool>{false});
  ExpectDelay(failed, NextCheck(), Connection::kRetryBeforeFirstConnection);
}

TEST_F(ConnectionCheckTest, TheStateChangeIsRaisedOnFlipsWhileEveryCheckIsAnnounced) {
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  APIInterface::Initialise();
  double last = FinishCheck();
  NextCheck();
  last = FinishCheck();

  world.backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Status(500, R"({"success":true})"));
  ExpectDelay(last, NextCheck(), Connection::kNextCheckAfterSuccess);
  last = FinishCheck();
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_TRUE(Connection::Instance()->IsInvoking(Connection::kStartNetworkCheck));
  ExpectDelay(last, NextCheck(), Connection::kRetryOnceConnected);
  last = FinishCheck();

  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  ExpectDelay(last, NextCheck(), Connection::kRetryOnceConnected);
  FinishCheck();
  EXPECT_EQ(accessible.seen, (std::vector<bool>{true, true, false, false, true}));
  EXPECT_EQ(stateChanges, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Pings(), 2u + 5 + 5 + 1);
}

TEST_F(ConnectionCheckTest, SceneLoadsRepeatTheStateButNotTheMemoryFlush) {
  BackendConfig::SetBaseServerUrl({});  // offline: no backend configured
  APIInterface::Initialise();
  EXPECT_EQ(accessible.seen, std::vector<bool>{false});
  world.LoadScene("Game_ROOT", 12);
  EXPECT_EQ(stateChanges, std::vector<bool>{false}) << "offline repeats false though nothing changed";
  EXPECT_EQ(accessible.seen, (std::vector<bool>{false, false}));
  world.LoadScene("MemoryUnload", BackendWorld::kMemoryFlushScene);
  EXPECT_EQ(stateChanges.size(), 1u);
  EXPECT_EQ(world.backend.RequestCount(), 0u);

  BackendConfig::SetBaseServerUrl(world.backend.BaseUrl());
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  Connection::CheckNetwork(false);
  FinishCheck();
  world.LoadScene("Game_ROOT", 12);
  EXPECT_EQ(stateChanges, (std::vector<bool>{false, true, true}));

  // The device's network goes: IsConnected answers false and forgets the last ping, whatever it said.
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  EXPECT_EQ(stateChanges.back(), false);
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_FALSE(ServerPing::lastPingState);
}

TEST_F(ConnectionCheckTest, WithoutDeviceNetworkACheckFailsAtOnceAndALostNetworkCutsAttemptsOff) {
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  APIInterface::Initialise();
  EXPECT_FALSE(Connection::isTestingConnection);
  EXPECT_EQ(accessible.seen, std::vector<bool>{false});
  EXPECT_TRUE(Connection::Instance()->IsInvoking(Connection::kStartNetworkCheckWithLogin));

  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world.backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Never());
  const double start = NextCheck();
  ASSERT_TRUE(world.backend.WaitForRequests(1));
  world.engine.Step(10);
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  world.engine.Step(10);
  EXPECT_TRUE(Connection::isTestingConnection) << "any network will do";
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  const double failed = FinishCheck();
  EXPECT_LT(failed - start, 1.0) << "each attempt is cut off within a frame, not after its time-out";
  EXPECT_EQ(accessible.seen, (std::vector<bool>{false, false}));
}

TEST_F(ConnectionCheckTest, ACheckAskedForWhileOneRunsIsDroppedAndSchedulesNothing) {
  world.backend.Reply(Endpoint::ConnectionTest, kOnline.After(0.2));
  APIInterface::Initialise();
  Connection::CheckNetwork(false);
  Connection::CheckNetwork(true);
  FinishCheck();
  EXPECT_EQ(Pings(), 1u);
  EXPECT_EQ(accessible.seen, std::vector<bool>{true});
}

TEST_F(ConnectionCheckTest, APollWaitsForTheStateAndItsFollowUpReplacesThePendingOne) {
  world.backend.Reply(Endpoint::ConnectionTest, kOnline.After(0.1));
  APIInterface::Initialise();
  // A poll while a check runs waits for that check instead of sending its own.
  const Engine::RoutineHandle waiting = Connection::PollNetwork();
  ASSERT_TRUE(waiting);
  FinishCheck();
  world.engine.Step();
  EXPECT_FALSE(Connection::Instance()->IsRoutineRunning(waiting));
  EXPECT_EQ(Pings(), 1u);

  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  world.engine.Advance(5);
  const Engine::RoutineHandle poll = Connection::PollNetwork();
  EXPECT_FALSE(Connection::isTestingConnection) << "a poll's own check does not raise the flag";
  ASSERT_TRUE(world.engine.StepUntilReal([&] { return !Connection::Instance()->IsRoutineRunning(poll); }));
  const double polled = Now();
  EXPECT_EQ(Pings(), 2u);
  EXPECT_TRUE(Connection::IsConnected());

  // One pending follow-up, 20 s after the poll: the one the first check left is replaced, not doubled.
  ExpectDelay(polled, NextCheck(), Connection::kNextCheckAfterSuccess);
  const double checked = FinishCheck();
  world.engine.StepUntil([&] { return Now() - checked > Connection::kNextCheckAfterSuccess - 0.1; });
  EXPECT_FALSE(Connection::isTestingConnection);
  EXPECT_EQ(Pings(), 3u);
}

TEST_F(ConnectionCheckTest, WithNoBackendConfiguredTheAppIsOfflineWithoutARequest) {
  BackendConfig::SetBaseServerUrl({});
  APIInterface::Initialise();
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_EQ(accessible.seen, std::vector<bool>{false});
  const Engine::RoutineHandle poll = Connection::PollNetwork();
  world.engine.Step(3);
  EXPECT_FALSE(poll && Connection::Instance()->IsRoutineRunning(poll));
  NextCheck();
  EXPECT_EQ(accessible.seen, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(world.backend.RequestCount(), 0u);
}

TEST_F(ConnectionCheckTest, ACheckRefusedOnAnInactiveFacadeDoesNotBlockTheNextOne) {
  world.backend.Reply(Endpoint::ConnectionTest, kOnline);
  const Engine::RoutineHandle poll = Connection::PollNetwork();  // makes the component, then one check
  ASSERT_TRUE(world.engine.StepUntilReal([&] { return !Connection::Instance()->IsRoutineRunning(poll); }));
  Connection::Instance()->CancelInvoke();  // the poll's follow-up
  world.facade->gameObject()->SetActive(false);
  Connection::CheckNetwork(false);
  EXPECT_FALSE(Connection::isTestingConnection);
  world.facade->gameObject()->SetActive(true);
  Connection::CheckNetwork(false);
  EXPECT_TRUE(Connection::isTestingConnection);
  FinishCheck();
  EXPECT_EQ(Pings(), 2u);
}

TEST_F(ConnectionCheckTest, WithoutTheFacadeNothingCanBeMade) {
  Engine::DestroyImmediate(world.facade->gameObject());
  Connection::CheckNetwork(true);
  EXPECT_EQ(Connection::Instance(), nullptr);
  EXPECT_TRUE(world.engine.log().Contains(Engine::LogLevel::Error, "API Interface not found."));
  EXPECT_TRUE(accessible.seen.empty());
}

}  // namespace

TEST_F(ConnectionCheckTest, AReplyAboveTheTextCapFailsItsAttemptBeforeAnyParsing) {
  // 60 MB that would read as a success: the transport stops at the cap, so no attempt gets as far as the parser
  // (which took a second of the main thread and 350 MB for it).
  const std::string huge = R"({"success":true,"pad":")" + std::string(60u << 20, 'x') + "\"}";
  // Served as plain bytes: the test server would otherwise spend seconds compressing it for every attempt.
  world.backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Content(huge, "application/octet-stream"));
  APIInterface::Initialise();
  FinishCheck();
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_EQ(Pings(), 5u) << "each over-long reply costs one attempt";
  EXPECT_FALSE(world.engine.log().Contains("Ping Server JSON error")) << "nothing was parsed";
}
