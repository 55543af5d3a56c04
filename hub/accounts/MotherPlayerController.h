#pragma once
// MotherPlayerController: the logged-in player's panel: name, players-club points ("N0"), achievements and star
// row, and a button to the profile-picture pop-up. It refreshes when enabled and on every login and logout, but
// only for a logged-in player (after a logout it keeps its last texts until the hub hides it). After each refresh
// the rewarded-video panel shows only when the profile area is at least kRewardedAdMinHeight tall.
//
// The player's picture shows when the panel is enabled, on every login and whenever a new one arrives, and only
// to a logged-in player; a logout hides it, so the next player never sees the last one's picture.
#include <optional>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/accounts/MotherPlayerStars.h"
#include "hub/accounts/UserPicture.h"

namespace Common::Mother::Universal::App {

class MotherPlayerController : public Engine::Behaviour {
 public:
  static constexpr float kRewardedAdMinHeight = 700;

  // ---- set in the scene
  Engine::Ref<Engine::Button> uploadProfileBtn;
  Engine::Ref<Engine::Text> usernameTxt, playersClubTxt, achievementsTxt;
  Engine::Ref<Redesign::MotherPlayerStars> starsController;
  Engine::Ref<Engine::RectTransform> profileInfoRectTransform;
  Engine::Ref<Engine::RectTransform> rewardedAdRectTransform;
  Engine::Ref<Engine::Image> userProfileImg;

  void UpdateUser();
  void UpdateUserImage(const std::optional<Engine::Texture2D>& picture);
  void OnPlayerPointsUpdated(int points);
  void UploadPhotoPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Layout();
  Engine::EventHandle onImage_, onPoints_, upload_;
  Common::Core::API::LoginWatch loginWatch_;
  UserPicture picture_;
  std::optional<int> stars_;  // the stars of the last refresh
};

}  // namespace Common::Mother::Universal::App
