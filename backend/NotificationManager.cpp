/*
 * Keeps the platform's local notifications in step with the player's coming and going. On pause,
 * OnPause clears the old batch, raises OnScheduleRequested so that listeners fill
 * notificationSchedule, and CreateNotifications turns those entries into platform notifications
 * whose ids SaveSchedule writes to Prefs. CancelNotifications works from the stored ids, so it
 * also reaches a batch left by an earlier run. It has to come before the request, because it
 * empties notificationSchedule as well.
 */
#include "backend/NotificationManager.h"

#include <chrono>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalNotifications.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core::Notifications {

Engine::Event<bool> NotificationManager::OnScheduleRequested;
bool NotificationManager::_testNotificationScheduled = false;

namespace {

using Loader = Common::Core::Loading::New::Loader;

// The registered function puts both statics back to their starting state: no listeners and no test
// schedule.
const bool registered = Engine::Statics::Register([] {
  NotificationManager::OnScheduleRequested.Clear();
  NotificationManager::_testNotificationScheduled = false;
});

void DebugLog(const std::string& line) {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info(line);
}

// CreateNotifications puts the same kChannelId on each notification, so the id has to stay equal
// in both places.
Engine::NotificationChannel Channel() {
  Engine::NotificationChannel channel;
  channel.id = NotificationManager::kChannelId;
  channel.name = "Default";
  channel.description = "All Notifications";
  channel.importance = 3;
  channel.canBypassDnd = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.lockScreenVisibility = 0;
  return channel;
}

}  // namespace

NotificationManager* NotificationManager::Instance() { return Engine::InstanceSlot<NotificationManager>::Get(); }

void NotificationManager::Awake() { Engine::InstanceSlot<NotificationManager>::Set(this); }

void NotificationManager::OnDestroy() { Engine::InstanceSlot<NotificationManager>::Release(this); }

// The callbacks capture this, so each subscription made here has its counterpart in OnDisable; a
// new one needs the same pair. The login watch gets two callbacks, one leading to a claim and one
// to a cancel.
void NotificationManager::OnEnable() {
  loadingComplete_ = Loader::OnLoadingComplete.Add([this] { CheckRewards(); });
  loginWatch_.Start([this] { CheckRewards(); }, [this] { CancelNotifications(); });
  pause_ = Engine::Application::pauseChanged().Add([this](bool paused) { OnPause(paused); });
}

void NotificationManager::OnDisable() {
  Loader::OnLoadingComplete.Remove(loadingComplete_);
  loginWatch_.Stop();
  Engine::Application::pauseChanged().Remove(pause_);
}

void NotificationManager::Start() {
  StartRoutine(Initialise());
  // Set once the routine has been started, without waiting for its end; until then OnPause
  // schedules nothing.
  hasInitialized = true;
}

Engine::Routine NotificationManager::Initialise() {
  Engine::LocalNotifications::RegisterChannel(Channel());
  CancelNotifications();
  auto frame = Engine::NextFrame();
  co_await frame;
}

void NotificationManager::OnPause(bool paused) {
  // Coming back only drops the test flag. Cancelling the batch is left to CheckRewards and the
  // login watch.
  if (!paused) {
    _testNotificationScheduled = false;
    return;
  }
  // The test batch is already with the platform; going on would cancel it and put the ordinary one
  // in its place.
  if (_testNotificationScheduled) return;
  if (!hasInitialized || !API::APIInterface::UserValid()) {
    Engine::Log::Info("!!!!!!!On App Pause - Return!");
    return;
  }
  // Without this, a second pause would append to the first pause's entries, and three
  // notifications would become six.
  CancelNotifications();
  // Listeners must have added their entries by the time Raise returns, as the next step reads the
  // list.
  OnScheduleRequested.Raise(false);
  CreateNotifications();
}

void NotificationManager::ScheduleNotifications(const std::vector<NotificationData>& notifications) {
  notificationSchedule.insert(notificationSchedule.end(), notifications.begin(), notifications.end());
}

void NotificationManager::ScheduleNotification(const NotificationData& notification) {
  notificationSchedule.push_back(notification);
}

void NotificationManager::CreateNotifications() {
  Engine::Log::Info("Create ", notificationSchedule.size(), " notifications");
  // One time for the whole batch, so that all delays count from the same moment.
  const auto now = std::chrono::system_clock::now();
  for (const NotificationData& data : notificationSchedule) {
    Engine::LocalNotification notification;
    notification.title = data.heading;
    notification.text = data.message;
    notification.smallIcon = "iconsmall";
    notification.largeIcon = "iconlarge";
    notification.intentData = Engine::Json::ToText(data.payloadData);
    notification.channelId = kChannelId;
    // Days are folded into hours: 7 days and 0 hours give 168 hours, while a test entry of 2
    // minutes adds only those.
    notification.fireTime = now + std::chrono::hours(24 * data.days + data.hours) +
                            std::chrono::minutes(data.minutes) + std::chrono::seconds(data.seconds);
    notificationIDs.push_back(Engine::LocalNotifications::Schedule(std::move(notification)));
  }
  SaveSchedule();
}

void NotificationManager::CancelNotifications() {
  // The stored list replaces the one in memory. It is not erased from Prefs here, so a later call
  // may read the same ids again; the status check passes over those neither scheduled nor
  // delivered.
  notificationIDs = LoadSchedule();
  Engine::Log::Info("Cancel Notifs ", notificationIDs.size());
  for (int id : notificationIDs) {
    const Engine::NotificationStatus status = Engine::LocalNotifications::Status(id);
    if (status == Engine::NotificationStatus::Scheduled || status == Engine::NotificationStatus::Delivered)
      Engine::LocalNotifications::Cancel(id);
  }
  notificationSchedule.clear();
  notificationIDs.clear();
}

void NotificationManager::ScheduleTestNotifications() {
  _testNotificationScheduled = true;
  CancelNotifications();
  OnScheduleRequested.Raise(true);
  CreateNotifications();
}

std::vector<int> NotificationManager::LoadSchedule() {
  if (!Engine::Prefs::HasKey(DATA_KEY)) return {};
  if (const auto schedule = Engine::Json::FromText<ScheduleData>(Engine::Prefs::GetString(DATA_KEY)))
    return schedule->notificationIDs;
  // A text that does not read is removed, so the next call ends at the key check.
  Engine::Prefs::DeleteKey(DATA_KEY);
  Engine::Prefs::Save();
  return {};
}

void NotificationManager::SaveSchedule() {
  Engine::Prefs::SetString(DATA_KEY, Engine::Json::ToText(ScheduleData{notificationIDs}));
  Engine::Prefs::Save();
}

void NotificationManager::CheckRewards() {
  const bool valid = API::APIInterface::UserValid();
  Engine::Log::Info("Check Notification Rewards. UserValid? ", valid ? "True" : "False");
  if (!valid) return;
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // Without an active scene the name is empty instead of a null pointer being read.
  const std::string name = active != nullptr ? active->name() : std::string();
  if (name == App::GetScene(App::Scenes::Init) || name == App::GetScene(App::Scenes::MemoryFlush)) return;
  ClaimAndroid();
  CancelNotifications();
}

void NotificationManager::ClaimAndroid() {
  const std::optional<Engine::LaunchNotification> launch = Engine::LocalNotifications::LastLaunchNotification();
  DebugLog(Engine::Str("Claim Android. Last Intent exists? ", launch ? "True" : "False"));
  if (!launch) {
    DebugLog("No notification data.");
    return;
  }
  const std::string id = std::to_string(launch->id);
  for (const std::string& claimed : claimedNotifications)
    if (claimed == id) {
      DebugLog("Notification " + id + " already claimed!");
      return;
    }
  // Noted before the payload is read, so a launch with an unreadable payload is not tried again
  // either.
  claimedNotifications.push_back(id);
  const std::optional<PayloadData> payload = Engine::Json::FromText<PayloadData>(launch->notification.intentData);
  DebugLog(Engine::Str("Payload exists? ", payload ? "True" : "False"));
  if (!payload) return;
  DebugLog("INTENT DATA: " + Engine::Log::Quote(launch->notification.intentData));
  DebugLog(Engine::Str("Reward Type ", payload->rewardTypeIndex, " RewardInter ", payload->rewardValue));
  // An invitation's payload, type None with value 0, is passed on as well.
  API::APIInterface::ClaimNotificationPayload(payload->GetRewardType(), payload->rewardValue);
}

}  // namespace Common::Core::Notifications
