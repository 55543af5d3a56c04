#pragma once
// LoginWatch: a component that follows the account state keeps one listener on the login event and one on the
// logout event while it is enabled. Start adds them (one handler for both, or one each) and Stop removes exactly
// those two (before any Start, or twice, it removes nothing); the owner calls Start on enabling and Stop on
// disabling, as it would add and remove the listeners itself.
#include <functional>
#include <utility>

#include "backend/UserAPI.h"
#include "engine/core/Event.h"

namespace Common::Core::API {

class LoginWatch {
 public:
  void Start(const std::function<void()>& changed) { Start(changed, changed); }

  void Start(std::function<void()> loggedIn, std::function<void()> loggedOut) {
    login_ = UserAPI::onLogin.Add(std::move(loggedIn));
    logout_ = UserAPI::onLogout.Add(std::move(loggedOut));
  }

  void Stop() {
    UserAPI::onLogin.Remove(std::exchange(login_, {}));
    UserAPI::onLogout.Remove(std::exchange(logout_, {}));
  }

 private:
  Engine::EventHandle login_, logout_;
};

}  // namespace Common::Core::API
