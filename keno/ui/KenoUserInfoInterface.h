#pragma once
// KenoUserInfoInterface: the user strip of the keno frame. Enabled, it fills the details for a registered player
// and hides them for an anonymous one; disabled, it hides them. Its players-club button is clickable exactly while
// the details show, and opens the website's statistics page (the game paused) only while a keno round waits in
// Pick.
#include "foundation/ui/UserInfoInterface.h"

namespace Common::Keno::Core::UI {

class KenoUserInfoInterface : public Common::Core::UI::UserInfoInterface {
 public:
  void ShowUserDetails(bool reveal) override;
  void PlayersClubClicked() override;
  virtual void OnVNUIEnable();
  virtual void OnVNUIDisable();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Keno::Core::UI
