/*
 * Checks that local notifications can be scheduled, queried, cancelled and reported as the cause
 * of a launch. Schedule returns an id that the later calls take, and the status depends on whether
 * the fire time has passed.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Builds a notification due in the given number of 24-hour days. A negative number gives one that
// is already due: -1 is 24 hours ago.
LocalNotification InDays(int days, std::string payload = {}) {
  LocalNotification n;
  n.title = "We miss you, player!";
  n.channelId = "14022020";
  n.intentData = std::move(payload);
  n.fireTime = std::chrono::system_clock::now() + std::chrono::hours(24 * days);
  return n;
}

TEST(LocalNotificationsTest, ScheduledNotificationsCanBeListedQueriedAndCancelled) {
  Testing::Harness engine;
  LocalNotifications::RegisterChannel({"14022020", "Default", "All Notifications"});
  const int a = LocalNotifications::Schedule(InDays(1));
  const int b = LocalNotifications::Schedule(InDays(7, R"({"rewardTypeIndex":0,"rewardValue":500})"));
  const int past = LocalNotifications::Schedule(InDays(-1));
  EXPECT_LT(a, b);
  // The overdue notification is still listed although its status is Delivered, so all three count.
  EXPECT_EQ(LocalNotifications::Pending().size(), 3u);
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Scheduled);
  EXPECT_EQ(LocalNotifications::Status(past), NotificationStatus::Delivered);
  EXPECT_EQ(LocalNotifications::Status(9999), NotificationStatus::Unknown);

  LocalNotifications::Cancel(a);
  // Cancelling an unknown id changes nothing: three listed, less the one cancelled above, leaves
  // two.
  LocalNotifications::Cancel(9999);
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Unknown);
  EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
  // Checked before the stray is scheduled, so the warning found afterwards can only come from its
  // unregistered channel.
  EXPECT_FALSE(engine.log().Contains(LogLevel::Warning, "not registered"));

  LocalNotification stray = InDays(1);
  stray.channelId = "other";
  LocalNotifications::Schedule(stray);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "not registered"));
}

TEST(LocalNotificationsTest, TheLaunchNotificationIsWhatTheWindowLayerSet) {
  Testing::Harness engine;
  EXPECT_FALSE(LocalNotifications::LastLaunchNotification());
  LocalNotifications::SetLaunchNotification(LaunchNotification{12, InDays(-7, R"({"rewardTypeIndex":0})")});
  ASSERT_TRUE(LocalNotifications::LastLaunchNotification());
  EXPECT_EQ(LocalNotifications::LastLaunchNotification()->id, 12);
}

}  // namespace
}  // namespace Engine
