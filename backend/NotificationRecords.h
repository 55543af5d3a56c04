#pragma once
// The records of the come-back notifications: the reward a notification carries (its launch data), one
// notification to schedule, and the stored list of scheduled ids.
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace Common::Core::Notifications {

enum class RewardType : int { Points = 0, Credits = 1, None = 2 };

// "Points", "Credits", "None", or the number for a value outside the three.
std::string NameOf(RewardType type);

// The launch data of a notification: {"rewardTypeIndex":0,"rewardValue":600}.
struct PayloadData {
  int rewardTypeIndex = static_cast<int>(RewardType::None);
  int rewardValue = 0;

  PayloadData() = default;
  PayloadData(RewardType type, int value) : rewardTypeIndex(static_cast<int>(type)), rewardValue(value) {}
  RewardType GetRewardType() const { return static_cast<RewardType>(rewardTypeIndex); }
  void SetRewardType(RewardType type) { rewardTypeIndex = static_cast<int>(type); }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayloadData, rewardTypeIndex, rewardValue)
};

struct NotificationData {
  std::string heading;
  std::string message;
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  PayloadData payloadData;
};

// Stored under "QV_Notifications": {"notificationIDs":[3,4,5]}.
struct ScheduleData {
  std::vector<int> notificationIDs;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ScheduleData, notificationIDs)
};

}  // namespace Common::Core::Notifications
