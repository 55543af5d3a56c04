#pragma once
// UserAPI: the account side of the backend client. So far only its two login-state signals, which the game
// engines follow; the logins that raise them come with the backend client.
#include "engine/core/Event.h"

namespace Common::Core::API {

class UserAPI {
 public:
  // Raised after a user record reply was applied (every login, refresh or replay), and after a logout.
  // Listeners are called in the order they were added; a statics reset drops them.
  static Engine::Event<> onLogin;
  static Engine::Event<> onLogout;
};

}  // namespace Common::Core::API
