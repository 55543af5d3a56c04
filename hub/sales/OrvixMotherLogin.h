#pragma once
// OrvixMotherLogin: the sales edition's login page. It has no log-in behaviour of its own (what its buttons do is
// left to the page's scene); it keeps the last user name under "orvix_persisted_username".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Common::Orvix {

class OrvixMotherLogin : public Engine::Behaviour {
 public:
  static constexpr const char* kPersistedUsernameKey = "orvix_persisted_username";

  // ---- set in the scene
  Engine::Ref<Engine::InputField> username, password;
  Engine::Ref<Engine::Button> loginBtn, cancelBtn;
  Engine::Ref<Engine::Text> statusText;

  static std::string PersistedUsername();
  static void SetPersistedUsername(const std::string& name);
};

}  // namespace Common::Orvix
