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

#include "engine/io/Json.h"

#include "community/club/ImageCache.h"

namespace Common::Mother::Gamification::ClubRecords {

struct UserData {
  bool success = false;
  int referrals = 0;
  int pointsPlay = 0;
  int pointsRefer = 0;
  int pointsOther = 0;
  int redeemed = 0;
  int photo = 0;
  int feedback = 0;
  int videos = 0;

  bool LeftFeedback() const { return feedback == 1; }
  int GetLifetimeTotal() const { return pointsPlay + pointsRefer + pointsOther; }
  int GetActiveBalance() const { return GetLifetimeTotal() - redeemed; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UserData, success, referrals, pointsPlay, pointsRefer, pointsOther,
                                              redeemed, photo, feedback, videos)
};

struct EarnData {
  bool success = false;
  int photo = 0;
  std::string photoImg;
  int referral = 0;
  std::string referralImg;
  int feedback = 0;
  std::string feedbackImg;
  int rewardedVideo = 0;
  std::string rewardedVideoImg;
  int videoMax = 0;
  int day7points = 0;
  int day14points = 0;
  std::string goldImg2;
  std::string goldImg5;
  std::string goldImg30;
  std::string goldImg70;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EarnData, success, photo, photoImg, referral, referralImg, feedback,
                                              feedbackImg, rewardedVideo, rewardedVideoImg, videoMax, day7points,
                                              day14points, goldImg2, goldImg5, goldImg30, goldImg70)
};

struct RedeemItem {
  std::string productID;
  std::string name;
  std::string points;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RedeemItem, productID, name, points)
};

struct RedeemData {
  bool success = false;
  std::vector<RedeemItem> items;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RedeemData, success, items)
};

struct AchievementItem {
  std::string awardID;
  std::string name;
  std::string image;
  std::string desc;
  std::string detail;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AchievementItem, awardID, name, image, desc, detail)
};

struct AchievementData {
  bool success = false;
  std::vector<AchievementItem> items;

  std::vector<std::string> GetURLs() const;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AchievementData, success, items)
};

struct UnlockItem {
  std::string awardID;
  std::string cnt;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UnlockItem, awardID, cnt)
};

struct UnlockData {
  bool success = false;
  std::vector<UnlockItem> awards;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UnlockData, success, awards)
};

struct RecordResponse {
  bool success = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RecordResponse, success)
};

struct RedeemResponse {
  bool success = false;
  std::string goldStr;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RedeemResponse, success, goldStr)
};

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
