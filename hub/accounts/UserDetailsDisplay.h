#pragma once
// UserDetailsDisplay: the user block of the side menu: "Hello NAME" (escaped for rich text), players-club points
// ("N0") and achievements; empty for a player who is not logged in. Enabling empties it and fills it a tenth of a
// second later; logins, logouts and points updates refresh it. The player's picture shows exactly when there is
// one (a new one as it arrives).
#include <optional>
#include <string>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/accounts/UserPicture.h"

namespace Common::Mother::Redesign::App::Sidebar {

class UserDetailsDisplay : public Engine::Behaviour {
 public:
  static constexpr float kFillDelay = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Image> userImg;  // optional
  Engine::Ref<Engine::Button> uploadImageBtn;  // optional
  Engine::Ref<Engine::Text> usernameText, playersClubText, achievementsText;  // each optional

  void UpdateUser();
  void HandleLoggedInUser();
  void ClearUser();
  void SetUsername(const std::string& name);
  void SetPlayersClub(int points);
  void SetAchievements(int achievements);
  void UpdateUserImage(const std::optional<Engine::Texture2D>& picture);
  void UploadUserImage();
  void OnPointsUpdated(int points) { SetPlayersClub(points); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onImage_, onPoints_, upload_;
  Common::Core::API::LoginWatch loginWatch_;
  UserPicture picture_;
};

}  // namespace Common::Mother::Redesign::App::Sidebar
