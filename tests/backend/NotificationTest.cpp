// Come-back notifications: scheduled on pause with a valid session (texts, delays, channel, payloads), cancelled at
// start-up, after a scene load or login and at logout, and the launching notification's reward claimed once per run.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/NotificationManager.h"
#include "backend/NotificationScheduler.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalNotifications.h"
#include "foundation/loading/Loader.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::Notifications;
using namespace Common::Core::API::Testing;
using Common::Core::API::Response::PlayersClub::PlayersClubEarnData;

namespace {

using Pending = std::vector<std::pair<int, Engine::LocalNotification>>;

// Each test gets a fresh fixture, so the world member is built before SetUp runs. SetUp leaves the
// hub scene loaded and a user signed in, but no notification manager. A test adds that itself with
// AddManager, after placing whatever the manager should find at its start, such as a stored
// schedule or a launch notification.
class NotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
    SignIn("Ann L");
  }

  // Writes the user record and the login straight into Persistence, with no request sent. Both
  // carry the same qvid. The record supplies the name shown in the titles, while the login is what
  // makes the session valid for scheduling.
  static void SignIn(const std::string& name) {
    UserDetailsResponse user;
    // A record without success does not replace the one already held, so a second SignIn with
    // another name depends on this flag.
    user.success = true;
    user.qvid = 7;
    user.formattedName = name;
    Persistence::SetUserDetails(user);
    LoginResponse login;
    login.success = true;
    login.qvid = 7;
    login.token = "tok-1";
    Persistence::SetLogin(login);
  }

  // The manager and scheduler on the facade's object, started.
  NotificationManager* AddManager() {
    // The facade's object has to exist in the world already, because the result is used without a
    // null check.
    Engine::GameObject* holder = world.engine.Find("APIInterface");
    auto* manager = holder->AddComponent<NotificationManager>();
    holder->AddComponent<NotificationScheduler>();
    // Stepping the engine runs the components' start code, so start-up effects have happened and
    // the listeners are in place before a test pauses or raises an event.
    world.engine.Step(3);
    return manager;
  }

  static void Pause() {
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
  }

  // Returns a reference to the live list, which later pauses and cancellations change. A test that
  // compares against an earlier state has to copy it first.
  static const Pending& Scheduled() { return Engine::LocalNotifications::Pending(); }

  AccountWorld world;
};

TEST_F(NotificationTest, APauseWithAValidSessionSchedulesTheThreeInvitations) {
  AddManager();
  // Taken before the pause, so the measured delays can come out slightly long by the running time
  // of the test, but not short.
  const auto before = std::chrono::system_clock::now();
  Engine::Application::NotifyPause(true);
  const Pending scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  struct Expected {
    const char* title;
    const char* text;
    int days;
  };
  const Expected expected[] = {
      {"We miss you, Ann L!", "How about a game of video poker?", 1},
      {"Hey Ann L, we haven't seen you in a while!", "How about a game of video poker?", 7},
      {"Hey Ann L, we haven't seen you in a while!", "How about a game of video poker?", 14},
  };
  std::vector<int> ids;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Engine::LocalNotification& n = scheduled[i].second;
    ids.push_back(scheduled[i].first);
    EXPECT_EQ(n.title, expected[i].title);
    EXPECT_EQ(n.text, expected[i].text);
    EXPECT_EQ(n.channelId, "14022020");
    EXPECT_EQ(n.smallIcon, "iconsmall");
    EXPECT_EQ(n.largeIcon, "iconlarge");
    EXPECT_EQ(n.intentData, R"({"rewardTypeIndex":2,"rewardValue":0})");  // no earn data: no reward
    // Seconds divided by 86400 give days. The tolerance of 0.01 day is 864 seconds, so a slow run
    // still passes while a delay wrong by an hour (about 0.04 day) fails.
    const double days = std::chrono::duration<double>(n.fireTime - before).count() / 86400.0;
    EXPECT_NEAR(days, expected[i].days, 0.01);
  }
  // The ids are stored under this key in the order they were scheduled. A later run has no other
  // record here of what it must cancel.
  EXPECT_EQ(Engine::Json::FromText<ScheduleData>(Engine::Prefs::GetString("QV_Notifications"))->notificationIDs, ids);
  const auto& channels = Engine::LocalNotifications::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].name, "Default");
  EXPECT_EQ(channels[0].description, "All Notifications");
  EXPECT_EQ(channels[0].importance, 3);
  EXPECT_EQ(channels[0].lockScreenVisibility, 0);
}

TEST_F(NotificationTest, EarnDataPutsItsPointsIntoTheLaterNotifications) {
  // Replaces the named user from SetUp before the manager is added.
  SignIn("");  // no display name: "player"
  AddManager();
  PlayersClubEarnData earn;
  earn.success = true;
  earn.day7points = 600;
  earn.day14points = 1200;
  // Raised after AddManager, so the scheduler exists to receive it, and before the pause, which
  // builds the texts from the figures held by then.
  NotificationScheduler::onEarnDataUpdated.Raise(earn);
  Engine::Application::NotifyPause(true);
  const Pending scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  EXPECT_EQ(scheduled[0].second.title, "We miss you, player!");
  EXPECT_EQ(scheduled[1].second.text, "Tap me to play now and receive 600 Players Club points!");
  // A positive figure changes both text and payload: day7points of 600 gives reward type 0 with
  // value 600, where the case without earn data gives type 2 with value 0.
  EXPECT_EQ(scheduled[1].second.intentData, R"({"rewardTypeIndex":0,"rewardValue":600})");
  EXPECT_EQ(scheduled[2].second.text, "Tap me to play now and receive 1200 Players Club points!");
  EXPECT_EQ(scheduled[2].second.intentData, R"({"rewardTypeIndex":0,"rewardValue":1200})");
}

TEST_F(NotificationTest, NothingIsScheduledWithoutAValidSessionAndEarlierOnesStay) {
  NotificationManager* manager = AddManager();
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  ASSERT_EQ(Scheduled().size(), 3u);
  // Drops the login but leaves the user record in place, so a stored user alone is not enough to
  // schedule.
  Persistence::SetLogin(std::nullopt);
  Engine::Application::NotifyPause(true);
  EXPECT_EQ(Scheduled().size(), 3u);
  // The count alone cannot tell a skipped pause from one that replaced three notifications with
  // three new ones. This log line shows that the pause returned early.
  EXPECT_TRUE(world.engine.log().Contains("!!!!!!!On App Pause - Return!"));
  (void)manager;
}

TEST_F(NotificationTest, ScheduledNotificationsAreCancelledAtStartAfterLoadsAndLoginsAndAtLogout) {
  struct Case {
    const char* name;
    std::function<void()> trigger;
  };
  const Case cases[] = {
      {"a completed scene load", [] { Loading::New::Loader::OnLoadingComplete.Raise(); }},
      {"an applied user record", [] { UserAPI::onLogin.Raise(); }},
      {"a logout", [] { UserAPI::onLogout.Raise(); }},
  };
  // A schedule of an earlier run is cancelled when the manager starts.
  Engine::LocalNotification earlier;
  earlier.fireTime = std::chrono::system_clock::now() + std::chrono::hours(24);
  const int earlierId = Engine::LocalNotifications::Schedule(earlier);
  // Written in the stored form the manager reads, and before AddManager, because the cancelling
  // under test happens during its start.
  Engine::Prefs::SetString("QV_Notifications", Engine::Json::ToText(ScheduleData{{earlierId}}));
  AddManager();
  EXPECT_EQ(Engine::LocalNotifications::Status(earlierId), Engine::NotificationStatus::Unknown);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    // Checked after the resume, so an empty list further down is due to the trigger and not to
    // coming back from the pause.
    ASSERT_EQ(Scheduled().size(), 3u);
    // Raises just the event. The held login is untouched even by the logout case, so the next
    // pause can schedule three again.
    c.trigger();
    EXPECT_TRUE(Scheduled().empty());
  }
  // Outside the memory-flush scene only: there a load cancels nothing.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  // The scene changes after the pause has scheduled, so the same event that emptied the list in
  // the loop above now meets a full list in a different scene.
  world.LoadScene("MemoryUnload", BackendWorld::kMemoryFlushScene);
  Loading::New::Loader::OnLoadingComplete.Raise();
  EXPECT_EQ(Scheduled().size(), 3u);
}

TEST_F(NotificationTest, TheLaunchingNotificationsRewardIsClaimedOncePerRun) {
  Engine::LaunchNotification launch;
  launch.id = 41;
  launch.notification.intentData = R"({"rewardTypeIndex":0,"rewardValue":1200})";
  // Set before the manager is added, so it is already there when the manager starts.
  Engine::LocalNotifications::SetLaunchNotification(launch);
  AddManager();
  // Read after the start, so the test also requires that starting alone claims nothing: a claim
  // made earlier would be part of this figure and the difference would be 0.
  const int before = PlayerPointsAPI::GetPointsSinceLastPost();
  Loading::New::Loader::OnLoadingComplete.Raise();
  UserAPI::onLogin.Raise();
  Loading::New::Loader::OnLoadingComplete.Raise();
  // Three events follow the start. A claim on each would add 3600 instead of 1200.
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), before + 1200);
  int claims = 0;
  // The comparison adds 1 for a matching entry and 0 otherwise, so a repeated claim shows up even
  // if it added no points.
  for (const auto& entry : world.engine.log().Entries()) claims += entry.message == "On Payload Claimed Points Val 1200";
  EXPECT_EQ(claims, 1);
}

TEST_F(NotificationTest, ClaimsOfOtherRewardsAddNoPoints) {
  struct Case {
    RewardType type;
    int value;
    int points;
    const char* line;
  };
  const Case cases[] = {
      {RewardType::Credits, 500, 0, "On Payload Claimed Credits Val 500"},
      {RewardType::Points, 0, 0, "On Payload Claimed Points Val 0"},
      {RewardType::Points, 50, 50, "On Payload Claimed Points Val 50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Read anew for each case, because the points add up across the loop. The claim is called
    // directly, so no manager is needed.
    const int before = PlayerPointsAPI::GetPointsSinceLastPost();
    APIInterface::ClaimNotificationPayload(c.type, c.value);
    // Credits of 500 leave the points unchanged, as do 0 points, yet both still write their log
    // line.
    EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost() - before, c.points);
    EXPECT_TRUE(world.engine.log().Contains(c.line));
  }
}

TEST_F(NotificationTest, ATestScheduleSurvivesTheNextPauseOnly) {
  NotificationManager* manager = AddManager();
  manager->ScheduleTestNotifications();
  // A copy, since the ids are compared below after the live list may have been replaced.
  const Pending test = Scheduled();
  ASSERT_EQ(test.size(), 3u);
  const auto minutes = std::chrono::duration_cast<std::chrono::seconds>(test[2].second.fireTime -
                                                                        std::chrono::system_clock::now()).count();
  // The value is a count of seconds: the third test notification is due about three minutes ahead,
  // give or take 5 seconds.
  EXPECT_NEAR(minutes, 180, 5);
  Engine::Application::NotifyPause(true);
  EXPECT_EQ(Scheduled().front().first, test.front().first);  // kept
  Engine::Application::NotifyPause(false);
  Engine::Application::NotifyPause(true);
  // Ids tell the schedules apart, as both may hold three entries. The first pause used up the
  // exemption, so this second one schedules as usual.
  EXPECT_NE(Scheduled().front().first, test.front().first);  // a normal schedule replaced it
}

}  // namespace
