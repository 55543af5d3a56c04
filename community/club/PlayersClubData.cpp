#include "community/club/PlayersClubData.h"

#include "engine/io/Json.h"

namespace Common::PlayersClub::Universal {

bool PlayersClubData::IsDataValid() const {
  return UserData.success && EarnData.success && UserAchievements.success && RedeemablesList.success &&
         AchievementsList.success;
}

bool PlayersClubData::AdsMaxed() const {
  return UserData.success && EarnData.success && UserData.videos >= EarnData.videoMax;
}

std::string PlayersClubData::ToJson() const { return Engine::Json::ToText(*this); }

std::optional<PlayersClubData> PlayersClubData::FromJson(std::string_view text) {
  return Engine::Json::FromText<PlayersClubData>(text);
}

}  // namespace Common::PlayersClub::Universal
