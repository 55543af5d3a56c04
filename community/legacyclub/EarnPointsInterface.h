#pragma once
// EarnPointsInterface: the earn-points page: the ways to earn with their rewards, what the player has already
// done (photo, review, the day's videos), and the buttons that lead to each way. Its watch-ad buttons only ask
// for a video (OnRewardedVideoRequested, which the manager records); starting one is the current club's flow.
//
// While enabled it follows the rewarded-video availability and the manager's data event, and keeps Instance.
#include <string>

#include "community/legacyclub/DataHandler.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Mother::Gamification {

class EarnPointsInterface : public DataHandler {
 public:
  static constexpr const char* kPlayGamesInfo = "Earn 1 point every time you press DEAL, up to 5,000 points per day.";
  static constexpr const char* kFriendsPlayInfo =
      "You'll receive 50 points every time your friends finish a contest session.";
  static constexpr const char* kWatchAdInfo =
      "This is how many rewarded video ads you've watched in this 24 hour period.";
  // The designer's note on the referral rewards.
  static constexpr const char* kReferFriendInfo =
      "Share your referral link. When a friend signs up with it and plays, you both earn bonus points.";

  static EarnPointsInterface* Instance();
  // (stars, comment)
  static Engine::Event<int, const std::string&> OnUserFeedbackSubmitted;
  static Engine::Event<> OnRewardedVideoRequested;

  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> playGamesButton;
  Engine::Ref<Common::Theme::ThemeButton> referFriendButton;
  Engine::Ref<Common::Theme::ThemeButton> friendsPlayButton;
  Engine::Ref<Common::Theme::ThemeButton> uploadPhotoButton;
  Engine::Ref<Common::Theme::ThemeButton> leaveReviewButton;
  Engine::Ref<Common::Theme::ThemeButton> watchAdButton;
  Engine::Ref<Engine::Button> playGamesInfoButton;
  Engine::Ref<Engine::Button> referFriendInfoButton;
  Engine::Ref<Engine::Button> friendsPlayInfoButton;
  Engine::Ref<Engine::Button> watchAdInfoButton;
  // The hub's watch-ad button and the group around it (MotherRewardedAdButton and its groupParent).
  Engine::Ref<Engine::Button> motherWatchAdBtn;
  Engine::Ref<Engine::GameObject> motherWatchAdGroup;
  Engine::Ref<Engine::Text> referFriendRewardText;
  Engine::Ref<Engine::Text> uploadPhotoRewardText;
  Engine::Ref<Engine::Text> uploadPhotoDoneText;
  Engine::Ref<Engine::Text> leaveReviewRewardText;
  Engine::Ref<Engine::Text> leaveReviewDoneText;
  Engine::Ref<Engine::Text> watchAdTitleText;
  Engine::Ref<Engine::Text> watchAdRewardText;
  Engine::Ref<Engine::Text> watchAdDoneText;
  Engine::Ref<Engine::GameObject> cropManagerTransform;

  // Taken from motherWatchAdBtn at start.
  Engine::Ref<Engine::Button> menuWatchAdButton;

  void SetData(const ClubRecords::ClubData& data) override;
  using DataHandler::SetData;
  void SetRewardedAdAvailable(bool available);

  virtual void OnPlayGamesClicked();
  virtual void OnPlayGamesInfoClicked();
  virtual void OnReferFriendClicked();
  virtual void OnReferFriendInfoClicked();
  virtual void OnFriendsPlayClicked();
  virtual void OnFriendsPlayInfoClicked();
  virtual void OnUploadPhotoClicked();
  virtual void OnLeaveReviewClicked();
  virtual void OnWatchAdInfoClicked();
  virtual Engine::Routine WaitForEndOfFrame();
  void OnWatchAdClicked();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool RewardedAdAvailable() const;

  Engine::EventHandle availability_, dataUpdated_;
};

}  // namespace Common::Mother::Gamification
