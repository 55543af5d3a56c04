#pragma once
// RequestAccountDeletionButton: shown exactly while a player is logged in; a press asks for confirmation with the
// irreversibility warning and, when confirmed, asks the backend to delete the account (whose answer shows the
// outcome and, on success, logs out and resets the hub's areas). Cancelling sends nothing.
#include <string_view>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Universal::App {

class RequestAccountDeletionButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view kWarning =
      "This action is irreversible. An email will be sent to confirm your account deletion. This will remove all "
      "data for all Quendral apps as well as your Quendral account. You will lose access to Quendral players club "
      "points, and any coins you have accrued in any app.\nDo you wish to continue?";

  // ---- set in the scene
  Engine::Ref<Engine::Button> btn;

  void OnButtonPress();
  void OnLoginChange();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Universal::App
