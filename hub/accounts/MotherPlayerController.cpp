#include "hub/accounts/MotherPlayerController.h"

#include <string>

#include "backend/APIInterface.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"
#include "foundation/loading/Loader.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Universal::App {

using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;
using Common::Core::Loading::New::Loader;

void MotherPlayerController::OnEnable() {
  loginWatch_.Start([this] { UpdateUser(); });
  onImage_ = UserAPI::onUserImageUpdated.Add([this](const Engine::Texture2D& picture) { UpdateUserImage(picture); });
  onPoints_ = Common::Core::API::PlayerPointsAPI::onPointsUpdated.Add([this](int points) { OnPlayerPointsUpdated(points); });
  if (uploadProfileBtn) upload_ = uploadProfileBtn->onClick.AddListener([this] { UploadPhotoPressed(); });
  UpdateUser();  // with the stored picture
  StartRoutine(Layout());
}

void MotherPlayerController::OnDisable() {
  loginWatch_.Stop();
  UserAPI::onUserImageUpdated.Remove(onImage_);
  Common::Core::API::PlayerPointsAPI::onPointsUpdated.Remove(onPoints_);
  if (uploadProfileBtn) uploadProfileBtn->onClick.RemoveListener(upload_);
}

void MotherPlayerController::UpdateUser() {
  if (!APIInterface::IsUserLoggedIn()) {
    // The texts stay until the hub hides the panel; the picture goes at once.
    picture_.Show(userProfileImg.Get(), std::nullopt);
    return;
  }
  // A login may be another player's: the picture is the stored one of whoever is logged in now.
  UpdateUserImage(APIInterface::GetUserImage());
  const Common::Core::API::UserDetailsResponse user = APIInterface::GetUser();
  if (usernameTxt) usernameTxt->text = Engine::RichText::Escape(user.formattedName);
  OnPlayerPointsUpdated(AccountServices::Points());
  if (achievementsTxt) achievementsTxt->text = std::to_string(user.numberOfAchievements);
  stars_ = user.numberOfStars;
  if (starsController) starsController->SetStars(*stars_);
  if (gameObject()->activeInHierarchy()) StartRoutine(Layout());
}

void MotherPlayerController::UpdateUserImage(const std::optional<Engine::Texture2D>& picture) {
  picture_.Show(userProfileImg.Get(), APIInterface::IsUserLoggedIn() ? picture : std::nullopt);
}

void MotherPlayerController::OnPlayerPointsUpdated(int points) {
  if (playersClubTxt) playersClubTxt->text = Engine::Invariant::N0(points);
}

void MotherPlayerController::UploadPhotoPressed() {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::ProfilePicture, false, {});
}

Engine::Routine MotherPlayerController::Layout() {
  if (rewardedAdRectTransform) rewardedAdRectTransform->gameObject()->SetActive(false);
  co_await Engine::EndOfFrame();
  // Enabled with this panel, the star row's own enable hook (which lights one star) runs after this panel's
  // refresh; the player's stars go back on at the end of that frame.
  if (starsController && stars_) starsController->SetStars(*stars_);
  if (rewardedAdRectTransform && profileInfoRectTransform)
    rewardedAdRectTransform->gameObject()->SetActive(profileInfoRectTransform->size().y >= kRewardedAdMinHeight);
}

}  // namespace Common::Mother::Universal::App
