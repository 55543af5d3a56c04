#pragma once
// PlayersClubData: the signed-in player's players-club data, five reply records that always exist (a new record
// has all five empty). A member counts as loaded when its success is set.
//
// Stored as one JSON object of the five records under their member names; a stored text that does not read as
// that object gives nullopt from FromJson, never a half-read record.
#include <optional>
#include <string>
#include <string_view>

#include "backend/PlayersClubRecords.h"

namespace Common::PlayersClub::Universal {

class PlayersClubData {
 public:
  Common::Core::API::Response::PlayersClub::PlayersClubUserData UserData;
  Common::Core::API::Response::PlayersClub::PlayersClubEarnData EarnData;
  Common::Core::API::Response::PlayersClub::PlayersClubUserAchievements UserAchievements;
  Common::Core::API::Response::PlayersClub::PlayersClubRedeemablesList RedeemablesList;
  Common::Core::API::Response::PlayersClub::PlayersClubAchievementsList AchievementsList;

  // All five members loaded.
  bool IsDataValid() const;
  // The day's rewarded videos that earn points are used up: user and earn data loaded and videos >= videoMax.
  bool AdsMaxed() const;

  std::string ToJson() const;
  static std::optional<PlayersClubData> FromJson(std::string_view text);

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubData, UserData, EarnData, UserAchievements, RedeemablesList,
                                              AchievementsList)
};

}  // namespace Common::PlayersClub::Universal
