#pragma once
// NotificationManager: the come-back notifications on the platform's local-notification service. When a player
// with a valid session leaves the app (pause), it asks for a schedule (OnScheduleRequested, answered by the
// NotificationScheduler on the same object), schedules it on the channel "14022020" and stores the ids under
// "QV_Notifications"; the stored ids are cancelled at start, after every completed scene load or applied user
// record with a valid session (outside the start-up and memory-flush scenes), and at logout. The notification that
// launched the app is claimed once per run (APIInterface::ClaimNotificationPayload).
//
// A test schedule (1, 2 and 3 minutes) survives the next pause and is forgotten at the next resume.
#include <string>
#include <vector>

#include "backend/LoginWatch.h"
#include "backend/NotificationRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::Notifications {

class NotificationManager : public Engine::Behaviour {
 public:
  static constexpr const char* DATA_KEY = "QV_Notifications";
  static constexpr const char* kChannelId = "14022020";

  static NotificationManager* Instance();
  // Raised with the test flag when a schedule is to be filled.
  static Engine::Event<bool> OnScheduleRequested;
  static bool _testNotificationScheduled;

  bool hasInitialized = false;
  std::vector<NotificationData> notificationSchedule;
  std::vector<int> notificationIDs;
  std::vector<std::string> claimedNotifications;

  void ScheduleNotifications(const std::vector<NotificationData>& notifications);
  void ScheduleNotification(const NotificationData& notification);
  void CreateNotifications();
  void CancelNotifications();
  void ScheduleTestNotifications();
  std::vector<int> LoadSchedule();
  void SaveSchedule();
  void CheckRewards();
  void ClaimAndroid();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Initialise();
  void OnPause(bool paused);

  Engine::EventHandle loadingComplete_;
  Common::Core::API::LoginWatch loginWatch_;
  Engine::EventHandle pause_;
};

}  // namespace Common::Core::Notifications
