#pragma once
// MobileMother: the phone form of the rewrite hub root, with a back button that leaves the tabs (None). The first
// sign-in of a hub visit that began logged in keeps the tab; every later sign-in, and every sign-out, selects the
// games tab. The forms close after a sign-in once the cloud profile store is idle.
#include "hub/rewrite/Mother.h"

namespace Common::Mother::Rewrite {

class MobileMother : public Mother {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> backBtn;

  bool _wasLoggedIn = false;

  void OnStart() override;
  void AddButtonListeners() override;
  void LoginChange() override;
  void ChangeMenuTab(MenuTab tab) override;
};

}  // namespace Common::Mother::Rewrite
