/*
 * Writes the three notifications of a batch and hands them to the NotificationManager on the same
 * game object. Two events drive it: earn data only updates pointsRewards and dataAvailable, and a
 * schedule request reads both while building the texts. Earn data that arrives after a request
 * therefore shows in the next batch, not the current one.
 */
#include "backend/NotificationScheduler.h"

#include "backend/APIInterface.h"
#include "backend/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/platform/Application.h"
#include "foundation/startup/App.h"

namespace Common::Core::Notifications {

Engine::Event<API::Response::PlayersClub::PlayersClubEarnData> NotificationScheduler::onEarnDataUpdated;

namespace {
const bool registered = Engine::Statics::Register([] { NotificationScheduler::onEarnDataUpdated.Clear(); });

// Hours and seconds are not parameters and stay 0.
NotificationData Notification(std::string heading, std::string message, int days, int minutes, PayloadData payload) {
  NotificationData data;
  data.heading = std::move(heading);
  data.message = std::move(message);
  data.days = days;
  data.minutes = minutes;
  data.payloadData = payload;
  return data;
}
}  // namespace

// Both callbacks capture this and last until OnDisable; a request raised while the scheduler is
// disabled gets no entries from it.
void NotificationScheduler::OnEnable() {
  scheduleRequested_ = NotificationManager::OnScheduleRequested.Add([this](bool test) { OnScheduleRequested(test); });
  earnData_ = onEarnDataUpdated.Add(
      [this](const API::Response::PlayersClub::PlayersClubEarnData& data) { OnPlayersClubDataUpdated(data); });
}

void NotificationScheduler::OnDisable() {
  NotificationManager::OnScheduleRequested.Remove(scheduleRequested_);
  onEarnDataUpdated.Remove(earnData_);
}

void NotificationScheduler::OnPlayersClubDataUpdated(const API::Response::PlayersClub::PlayersClubEarnData& earnData) {
  dataAvailable = earnData.success;
  // A failed reply leaves the earlier points in place, but with dataAvailable false they are not
  // offered.
  if (dataAvailable) pointsRewards = {earnData.day7points, earnData.day14points};
}

void NotificationScheduler::OnScheduleRequested(bool test) {
  std::string name = API::APIInterface::GetUser().formattedName;
  if (name.empty()) name = "player";
  const std::string game = App::IsVarnello() ? "keno" : "video poker";
  const std::string invitation = "How about a game of " + game + "?";
  // The delays in days, or in minutes for a test schedule.
  const auto days = [test](int n) { return test ? 0 : n; };
  // For each entry one of the two helpers gives 0: days(7) with minutes(2) is 7 days normally and
  // 2 minutes in a test.
  const auto minutes = [test](int n) { return test ? n : 0; };

  std::vector<NotificationData> schedule;
  schedule.push_back(Notification("We miss you, " + name + "!", invitation, days(1), minutes(1), PayloadData()));
  Engine::Log::Info("Schedule Notifications. Data available? ", dataAvailable ? "True" : "False");
  const std::string heading = "Hey " + name + ", we haven't seen you in a while!";
  const int delays[] = {7, 14};
  for (size_t i = 0; i < 2; ++i) {
    const int dayCount = delays[i];
    // Minute 1 belongs to the first invitation, so the loop gives 2 and 3, keeping the test batch
    // in the order of the real one.
    const int testMinutes = static_cast<int>(i) + 2;
    if (dataAvailable)
      schedule.push_back(Notification(
          heading, Engine::Str("Tap me to play now and receive ", pointsRewards[i], " Players Club points!"),
          days(dayCount), minutes(testMinutes), PayloadData(RewardType::Points, pointsRewards[i])));
    else
      schedule.push_back(Notification(heading, invitation, days(dayCount), minutes(testMinutes), PayloadData()));
  }
  if (Engine::Application::isDebugBuild())
    Engine::Log::Info(dataAvailable ? "Added notifications with payloads" : "Added fallback (no payload) notifications");
  // Without a manager on this object the batch is dropped.
  if (NotificationManager* manager = gameObject()->GetComponent<NotificationManager>())
    manager->ScheduleNotifications(schedule);
}

}  // namespace Common::Core::Notifications
