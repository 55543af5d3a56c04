/*
 * Fills the side menu's user block through small setters, whose text fields may be unset.
 * UpdateUser picks between the player's values and the empty ones, and both paths write the same
 * four parts, so nothing of a former player stays behind. Points and pictures also arrive on their
 * own events and touch just their part.
 */
#include "hub/accounts/UserDetailsDisplay.h"

#include "backend/APIInterface.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"
#include "foundation/AppHooks.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Redesign::App::Sidebar {

using Common::Core::API::UserAPI;

void UserDetailsDisplay::OnEnable() {
  loginWatch_.Start([this] { UpdateUser(); });
  onImage_ = UserAPI::onUserImageUpdated.Add([this](const Engine::Texture2D& picture) { UpdateUserImage(picture); });
  onPoints_ = Common::Core::API::PlayerPointsAPI::onPointsUpdated.Add([this](int points) { OnPointsUpdated(points); });
  // Added on each enabling and removed in OnDisable by its handle, so a press opens the picker
  // once however often the menu is reopened.
  if (uploadImageBtn) upload_ = uploadImageBtn->onClick.AddListener([this] { UploadUserImage(); });
  // Blanked first, so stale values do not show during the 0.1 seconds before the delayed fill.
  ClearUser();
  Invoke("UpdateUser", [this] { UpdateUser(); }, kFillDelay);
}

void UserDetailsDisplay::OnDisable() {
  loginWatch_.Stop();
  UserAPI::onUserImageUpdated.Remove(onImage_);
  Common::Core::API::PlayerPointsAPI::onPointsUpdated.Remove(onPoints_);
  if (uploadImageBtn) uploadImageBtn->onClick.RemoveListener(upload_);
}

void UserDetailsDisplay::UpdateUser() {
  if (Common::Core::API::APIInterface::IsUserLoggedIn()) {
    HandleLoggedInUser();
  } else {
    ClearUser();
  }
}

void UserDetailsDisplay::HandleLoggedInUser() {
  const Common::Core::API::UserDetailsResponse user = Common::Core::API::APIInterface::GetUser();
  SetUsername(user.formattedName);
  UpdateUserImage(UserAPI::GetUserImage());
  SetPlayersClub(AccountServices::Points());
  SetAchievements(user.numberOfAchievements);
}

void UserDetailsDisplay::ClearUser() {
  SetUsername("");
  UpdateUserImage(std::nullopt);
  SetPlayersClub(0);
  SetAchievements(0);
}

void UserDetailsDisplay::SetUsername(const std::string& name) {
  // The name is escaped before the tags go round it, so only the tags written here act as markup.
  // An empty name leaves the greeting word alone.
  if (usernameText) usernameText->text = "<color=white>Hello</color> <color=yellow>" + Engine::RichText::Escape(name) + "</color>";
}

void UserDetailsDisplay::SetPlayersClub(int points) {
  if (playersClubText) playersClubText->text = Engine::Invariant::N0(points);
}

void UserDetailsDisplay::SetAchievements(int achievements) {
  if (achievementsText) achievementsText->text = std::to_string(achievements);
}

void UserDetailsDisplay::UpdateUserImage(const std::optional<Engine::Texture2D>& picture) {
  picture_.Show(userImg.Get(), picture);
}

void UserDetailsDisplay::UploadUserImage() {
  Common::Core::AppHooks::Call(Common::Core::AppHooks::hub.OpenProfilePhotoPicker);
}

}  // namespace Common::Mother::Redesign::App::Sidebar
