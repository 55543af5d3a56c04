#pragma once
// AchievementsInterface: the achievements page. Every record refills it: the rows below the list's length show
// the achievements in list order, locked unless the player's unlocks name them, with their counts; the other
// rows hide. Pictures go to the rows by position.
#include <map>
#include <vector>

#include "community/legacyclub/AchievementHandler.h"
#include "community/legacyclub/AchievementHandlerData.h"
#include "community/legacyclub/DataHandler.h"

namespace Common::Mother::Gamification {

class AchievementsInterface : public DataHandler {
 public:
  using HandlerData = AchievementHandlerData;

  // ---- set in the scene
  std::vector<Engine::Ref<AchievementHandler>> achievementHandlers;

  std::map<int, Engine::Ref<AchievementHandler>> indexedHandlers;

  void SetData(const ClubRecords::ClubData& data) override;
  void SetData(const ClubRecords::ImageCache& cache) override;
};

}  // namespace Common::Mother::Gamification
