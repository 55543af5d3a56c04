#pragma once
// The older players-club client's records (PlayersClubAPI names them as its own members): the five replies of
// the chained fetch gathered in ClubData, and the replies of the record and redeem requests. JSON keys are the
// field names; every success is a bool, every count an int, ids and point costs in lists are texts.
//
// ClubData keeps each reply only once it has arrived (a missing member reads back as a fresh empty record from
// its Get operation, which does not store it). It is stored as one JSON object whose missing members are left
// out; a text that does not read as that object gives nullopt from FromJson.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/PlayersClubRecords.h"
#include "backend/SuccessValidationResponse.h"
#include "community/club/ImageCache.h"

namespace Common::Mother::Gamification::ClubRecords {

// The replies are the backend client's players-club records: the same fields under the same keys.
using UserData = Common::Core::API::Response::PlayersClub::PlayersClubUserData;
using EarnData = Common::Core::API::Response::PlayersClub::PlayersClubEarnData;
using RedeemItem = Common::Core::API::Response::PlayersClub::RedeemItem;
using RedeemData = Common::Core::API::Response::PlayersClub::PlayersClubRedeemablesList;
using AchievementItem = Common::Core::API::Response::PlayersClub::AchievementItem;
using AchievementData = Common::Core::API::Response::PlayersClub::PlayersClubAchievementsList;
using UnlockItem = Common::Core::API::Response::PlayersClub::UserAchievement;
using UnlockData = Common::Core::API::Response::PlayersClub::PlayersClubUserAchievements;
using RecordResponse = Common::Core::API::SuccessValidationResponse;
using RedeemResponse = Common::Core::API::Response::PlayersClub::PlayersClubRedeemProductResponse;

// The pictures: the same record the current client hands over.
using ImageCache = Common::PlayersClub::Universal::ImageCache;
using ImageData = Common::PlayersClub::Universal::ImageData;

class ClubData {
 public:
  std::optional<UserData> userData;
  std::optional<EarnData> earnData;
  std::optional<RedeemData> redeemData;
  std::optional<AchievementData> achievementData;
  std::optional<UnlockData> unlockData;
  bool isDevAccount = false;
  bool isAvailable = false;
  bool isCached = false;

  ClubData() = default;
  ClubData(UserData user, EarnData earn, RedeemData redeem, AchievementData achievements, UnlockData unlocks,
           bool available);

  UserData GetUserData() const { return userData.value_or(UserData{}); }
  EarnData GetEarnData() const { return earnData.value_or(EarnData{}); }
  RedeemData GetRedeemData() const { return redeemData.value_or(RedeemData{}); }
  AchievementData GetAchievementData() const { return achievementData.value_or(AchievementData{}); }
  UnlockData GetUnlockData() const { return unlockData.value_or(UnlockData{}); }

  // All five present and each reporting success.
  bool DataValid() const;
  void ClearRedeemables() { redeemData.reset(); }
  void ClearAchievements() { achievementData.reset(); }
  // Marks a stored copy: not available (it is no fresh answer), cached.
  void SetCached() {
    isAvailable = false;
    isCached = true;
  }

  std::string ToJson() const;
  static std::optional<ClubData> FromJson(std::string_view text);
};

}  // namespace Common::Mother::Gamification::ClubRecords
