/*
 * Turns a reward type into text; an index of 7, cast unchecked by GetRewardType, comes out as "7".
 */
#include "backend/NotificationRecords.h"

namespace Common::Core::Notifications {

std::string NameOf(RewardType type) {
  switch (type) {
    case RewardType::Points: return "Points";
    case RewardType::Credits: return "Credits";
    case RewardType::None: return "None";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace Common::Core::Notifications
