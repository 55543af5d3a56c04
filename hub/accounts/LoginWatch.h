#pragma once
// LoginWatch: the hub pieces that redraw themselves for the account state run one handler on every login and on
// every logout while they are enabled. Start adds that handler to both events and Stop removes exactly those two
// listeners (before any Start, or twice, it removes nothing); the owner calls Start on enabling and Stop on
// disabling, as it would add and remove the listeners itself.
#include <functional>
#include <utility>

#include "backend/UserAPI.h"
#include "engine/core/Event.h"

namespace Common::Mother {

class LoginWatch {
 public:
  void Start(const std::function<void()>& changed) {
    login_ = Common::Core::API::UserAPI::onLogin.Add(changed);
    logout_ = Common::Core::API::UserAPI::onLogout.Add(changed);
  }

  void Stop() {
    Common::Core::API::UserAPI::onLogin.Remove(std::exchange(login_, {}));
    Common::Core::API::UserAPI::onLogout.Remove(std::exchange(logout_, {}));
  }

 private:
  Engine::EventHandle login_, logout_;
};

}  // namespace Common::Mother
