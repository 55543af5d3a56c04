#pragma once
// Local notifications as the desktop stands in for the phone's service: channels, scheduled notifications with
// their launch data, status queries, cancellation, and the notification that launched the app.
//
// - Ids start at 1 and rise for the life of the process; an id the service doesn't know has status Unknown, and
//   cancelling it does nothing.
// - Status is Scheduled until the fire time has passed on the system clock, then Delivered. Cancel removes it.
// - The launch notification is set by the window layer (from the command line) or by a test; the app reads it.
// - A notification on a channel that was never registered is still scheduled, with a warning (the phone would
//   drop it silently, which hides the mistake).
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's "default"
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // the platform's "private"
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string intentData;  // the launch data handed back when the player opens the app from it
  std::string channelId;
  std::chrono::system_clock::time_point fireTime;
};

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

struct LaunchNotification {
  int id = 0;
  LocalNotification notification;
};

class LocalNotifications {
 public:
  static void RegisterChannel(NotificationChannel channel);
  static const std::vector<NotificationChannel>& Channels();

  static int Schedule(LocalNotification notification);
  static NotificationStatus Status(int id);
  static void Cancel(int id);
  static void CancelAll();
  // Scheduled and delivered notifications that were not cancelled, by id.
  static const std::vector<std::pair<int, LocalNotification>>& Pending();

  static std::optional<LaunchNotification> LastLaunchNotification();
  static void SetLaunchNotification(std::optional<LaunchNotification> launch);
};

}  // namespace Engine
