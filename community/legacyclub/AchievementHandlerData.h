#pragma once
// One achievement as the achievements page shows it (AchievementsInterface's HandlerData).
#include <string>

namespace Common::Mother::Gamification {

struct AchievementHandlerData {
  int id = 0;
  std::string name;
  std::string description;
  std::string details;
  int awardCount = 0;
};

}  // namespace Common::Mother::Gamification
