/*
 * Keeps notification channels, scheduled notifications and the launch notification in one static
 * state, and shows nothing itself. Schedule hands out the id that Status and Cancel look up later.
 * Whether a notification counts as delivered is worked out from the clock when asked, so no timer
 * runs.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  std::vector<NotificationChannel> channels;
  std::vector<std::pair<int, LocalNotification>> pending;
  std::optional<LaunchNotification> launch;
  int lastId = 0;
};

State& S() {
  static State state;
  return state;
}

// A reset also restarts the ids, so ids kept from before it may name new notifications.
const bool registered = Statics::Register([] { S() = State{}; });

// The iterator holds only until pending next changes, and must be compared with its end before
// use.
auto FindPending(int id) {
  return std::find_if(S().pending.begin(), S().pending.end(), [id](const auto& p) { return p.first == id; });
}

}  // namespace

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
  auto& channels = S().channels;
  auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
  // Registering an id again replaces the channel in its old position, so ids stay unique in the
  // list.
  if (it != channels.end())
    *it = std::move(channel);
  else
    channels.push_back(std::move(channel));
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() { return S().channels; }

int LocalNotifications::Schedule(LocalNotification notification) {
  const auto& channels = S().channels;
  if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == notification.channelId; }))
    Log::Warning("LocalNotifications: channel '", notification.channelId, "' is not registered");
  // Ids start at 1 and are not reused after a cancel. An unregistered channel only causes the
  // warning; the notification is still scheduled.
  const int id = ++S().lastId;
  S().pending.emplace_back(id, std::move(notification));
  return id;
}

NotificationStatus LocalNotifications::Status(int id) {
  auto it = FindPending(id);
  if (it == S().pending.end()) return NotificationStatus::Unknown;
  // A fire time equal to now already counts as delivered. The entry stays in the list after that,
  // so Pending returns delivered ones too, until they are cancelled.
  return it->second.fireTime <= std::chrono::system_clock::now() ? NotificationStatus::Delivered
                                                                  : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
  // An unknown id is ignored; a cancelled one reads as Unknown from then on, even if its time had
  // passed.
  if (auto it = FindPending(id); it != S().pending.end()) S().pending.erase(it);
}

void LocalNotifications::CancelAll() { S().pending.clear(); }

const std::vector<std::pair<int, LocalNotification>>& LocalNotifications::Pending() { return S().pending; }

std::optional<LaunchNotification> LocalNotifications::LastLaunchNotification() { return S().launch; }
void LocalNotifications::SetLaunchNotification(std::optional<LaunchNotification> launch) {
  S().launch = std::move(launch);
}

}  // namespace Engine
