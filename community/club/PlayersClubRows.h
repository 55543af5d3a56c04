#pragma once
// The rows of the players-club tabs, each a PlayersClubItem:
//   PlayersClubUserDataItem     a points line of the User tab, by its UserDataTypes
//   PlayersClubEarnPointsItem   a way to earn of the Earn tab, by its EarnPointsTypes, with its action button
//                               and the mark shown once it is done
//   PlayersClubRedeemableItem   a product of the Redeem tab with its redeem button
//   PlayersClubAchievementItem  an achievement with its icon, details and unlock counter
#include <string>

#include "community/club/PlayersClubItem.h"
#include "community/club/PlayersClubTabData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Bytes.h"
#include "engine/ui/Image.h"

namespace Common::PlayersClub::Universal {

enum class UserDataTypes : int { LifetimeFromPlay = 0, Referrals = 1, OtherBonuses = 2, LifetimeTotal = 3, Redeemed = 4, Balance = 5 };
enum class EarnPointsTypes : int { PlayGames = 0, ReferFriend = 1, FriendsPlay = 2, UploadPhoto = 3, LeaveReview = 4, WatchAd = 5 };

class PlayersClubUserDataItem : public PlayersClubItem {
 public:
  UserDataTypes dataType = UserDataTypes::LifetimeFromPlay;

 protected:
  void OnEnable() override;
};

class PlayersClubEarnPointsItem : public PlayersClubItem {
 public:
  EarnPointsTypes dataType = EarnPointsTypes::PlayGames;
  Engine::Ref<Engine::Button> actionBtn;
  Engine::Ref<Engine::GameObject> completedObj;

  // Not done: the action button shows; done: the completed mark does.
  void SetCompleted(bool done);
  void SetActionButtonInteractable(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings actionBindings_;
};

class PlayersClubRedeemableItem : public PlayersClubItem {
 public:
  Engine::Ref<Engine::Button> redeemBtn;
  RedeemableData Data;

  void SetData(const RedeemableData& data);
  void SetInteractable(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings redeemBindings_;
};

class PlayersClubAchievementItem : public PlayersClubItem {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> counterLabel;
  Engine::Ref<Engine::Text> detailLabel;
  Engine::Ref<Engine::GameObject> counter;

  void SetData(const AchievementData& achievement);
  // The icon from the downloaded picture; empty or unreadable bytes leave the icon as it is.
  void SetData(const Engine::Bytes& imageBytes);
  // Locked: half-transparent icon; unlocked: full colour, and the counter shows when unlocked more than once.
  void SetLock(bool locked, int count);
  void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Common::PlayersClub::Universal
