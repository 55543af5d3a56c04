/*
 * Maps the players club's JSON replies to plain structs through the nlohmann macros, which use the
 * member names as JSON keys, so renaming a member changes what is read. A key absent from the
 * reply leaves the member's default, while a value of the wrong type throws. The macros cover only
 * the members they list, which is why each reply names the inherited success itself.
 */
#pragma once
// The players club's reply records, which its screens fetch and show: the user's points and rewards taken, the
// ways to earn, the redeemable products, the achievements and the user's unlocks. One header for the family, as
// the records are plain field lists read by one client.
#include <string>
#include <vector>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API::Response::PlayersClub {

class PlayersClubUserData : public SuccessValidationResponse {
 public:
  int referrals = 0;
  int pointsPlay = 0;
  int pointsRefer = 0;
  int pointsOther = 0;
  int redeemed = 0;
  int photo = 0;
  int feedback = 0;
  int videos = 0;

  int GetLifetimeTotal() const { return pointsPlay + pointsRefer + pointsOther; }
  // Spending lowers only this figure, not the lifetime total: 500 + 200 + 50 points earned and 300
  // redeemed give 750 lifetime and 450 active.
  int GetActiveBalance() const { return GetLifetimeTotal() - redeemed; }
  // Only exactly 1 counts as yes; the default 0 and other numbers read as no.
  bool LeftFeedback() const { return feedback == 1; }
  bool UpdatedPhoto() const { return photo == 1; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubUserData, success, referrals, pointsPlay, pointsRefer,
                                              pointsOther, redeemed, photo, feedback, videos)
};

class PlayersClubEarnData : public SuccessValidationResponse {
 public:
  // This record doesn't apply these two values itself: a reply without day7points leaves the field
  // at 0, not 500.
  static constexpr int DefaultDay7Points = 500;
  static constexpr int DefaultDay14Points = 1000;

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
  // The reward pictures of the redeemable gold packs.
  std::string goldImg2;
  std::string goldImg5;
  std::string goldImg30;
  std::string goldImg70;

  bool HasReviewed() const { return feedback == 1; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubEarnData, success, photo, photoImg, referral, referralImg,
                                              feedback, feedbackImg, rewardedVideo, rewardedVideoImg, videoMax,
                                              day7points, day14points, goldImg2, goldImg5, goldImg30, goldImg70)
};

struct RedeemItem {
  std::string productID;
  std::string name;
  // Text, unlike the int balance of PlayersClubUserData, so it needs converting before the two can
  // be compared.
  std::string points;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RedeemItem, productID, name, points)
};

class PlayersClubRedeemablesList : public SuccessValidationResponse {
 public:
  std::vector<RedeemItem> items;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubRedeemablesList, success, items)
};

class PlayersClubRedeemProductResponse : public SuccessValidationResponse {
 public:
  std::string goldStr;  // the reward text of the redeemed product

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubRedeemProductResponse, success, goldStr)
};

struct AchievementItem {
  std::string awardID;
  std::string name;
  std::string image;
  std::string desc;
  std::string detail;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AchievementItem, awardID, name, image, desc, detail)
};

class PlayersClubAchievementsList : public SuccessValidationResponse {
 public:
  std::vector<AchievementItem> items;

  // Gives one entry per item in the same order, keeping empty and repeated addresses, so an index
  // into the result also fits items.
  std::vector<std::string> GetURLs() const {
    std::vector<std::string> urls;
    for (const AchievementItem& item : items) urls.push_back(item.image);
    return urls;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubAchievementsList, success, items)
};

struct UserAchievement {
  std::string awardID;
  // Also text; it is empty, not "0", when the reply lacks it.
  std::string cnt;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UserAchievement, awardID, cnt)
};

class PlayersClubUserAchievements : public SuccessValidationResponse {
 public:
  std::vector<UserAchievement> awards;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayersClubUserAchievements, success, awards)
};

}  // namespace Common::Core::API::Response::PlayersClub
