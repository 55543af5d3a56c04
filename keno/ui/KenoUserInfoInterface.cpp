/*
 * Runs the base class's enable or disable step first and then an overridable hook of its own. The
 * hooks end in SetUserDetails or ShowUserDetails, and ShowUserDetails gives the button and the
 * base strip the same flag.
 */
#include "keno/ui/KenoUserInfoInterface.h"

#include "backend/APIInterface.h"
#include "backend/PublicConstants.h"
#include "foundation/AppHooks.h"
#include "keno/core/KenoGameStateManager.h"

namespace Common::Keno::Core::UI {

using Common::Core::API::APIInterface;

void KenoUserInfoInterface::OnEnable() {
  UserInfoInterface::OnEnable();
  OnVNUIEnable();
}

void KenoUserInfoInterface::OnDisable() {
  UserInfoInterface::OnDisable();
  OnVNUIDisable();
}

void KenoUserInfoInterface::OnVNUIEnable() {
  if (APIInterface::GetUser().IsAnon()) {
    ShowUserDetails(false);
  } else {
    SetUserDetails();
  }
}

void KenoUserInfoInterface::OnVNUIDisable() { ShowUserDetails(false); }

void KenoUserInfoInterface::ShowUserDetails(bool reveal) {
  // The button may be unset; the base strip still follows the flag then.
  if (playersClubButton) playersClubButton->interactable = reveal;
  UserInfoInterface::ShowUserDetails(reveal);
}

void KenoUserInfoInterface::PlayersClubClicked() {
  using Manager = ::Keno::KenoGameStateManager;
  // The instance is tested first, so the state is not asked for without a manager. A click in
  // another state does nothing.
  if (Manager::Instance() == nullptr || Manager::GetState() != Manager::GameState::Pick) return;
  using Common::Core::API::PublicConstants;
  Common::Core::AppHooks::Call(Common::Core::AppHooks::community.AttemptOpenURL,
                               PublicConstants::GetUrl(PublicConstants::URLType::Stats), true);
}

}  // namespace Common::Keno::Core::UI
