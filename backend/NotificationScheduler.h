#pragma once
// NotificationScheduler: what the come-back notifications say and carry: an invitation after 1 day, and after 7
// and 14 days the players-club points of the earn data (500 and 1000 until it arrives), or the invitation again
// when no earn data has arrived. A test schedule fires after 1, 2 and 3 minutes.
#include <array>

#include "backend/PlayersClubRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::Notifications {

class NotificationScheduler : public Engine::Behaviour {
 public:
  std::array<int, 2> pointsRewards = {API::Response::PlayersClub::PlayersClubEarnData::DefaultDay7Points,
                                      API::Response::PlayersClub::PlayersClubEarnData::DefaultDay14Points};
  bool dataAvailable = false;

  // The players club's data event (PlayersClubManager::onPlayersClubDataUpdated), with its earn data.
  void OnPlayersClubDataUpdated(const API::Response::PlayersClub::PlayersClubEarnData& earnData);
  // The answer to NotificationManager::OnScheduleRequested.
  void OnScheduleRequested(bool test);

  // The players club raises its data event through this: every enabled scheduler hears it.
  static Engine::Event<API::Response::PlayersClub::PlayersClubEarnData> onEarnDataUpdated;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle scheduleRequested_;
  Engine::EventHandle earnData_;
};

}  // namespace Common::Core::Notifications
