#pragma once
// OrvixMotherLogoutConfirmation: the sales edition's "log out?" page. While shown: confirm logs the user out
// (the logout event then brings the landing page), cancel returns to the games; its status warns while the
// device is offline that logging back in will not be possible. All of it is undone when the page hides.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Text.h"

namespace Common::Orvix {

class OrvixMotherLogoutConfirmation : public Engine::Behaviour {
 public:
  static constexpr const char* kOfflineText = "You currently have no internet and will be unable to log back in.";

  // ---- set in the scene
  Engine::Ref<Engine::Button> confirmBtn, cancelBtn;
  Engine::Ref<Engine::Text> statusText;

  void NetworkStateChange(bool connected);
  void SetStatus(const std::string& message);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
  Engine::EventHandle network_;
};

}  // namespace Common::Orvix
