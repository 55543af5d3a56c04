#include "backend/UserAPI.h"

#include "engine/core/Statics.h"

namespace Common::Core::API {

Engine::Event<> UserAPI::onLogin;
Engine::Event<> UserAPI::onLogout;

namespace {
const bool registered = Engine::Statics::Register([] {
  UserAPI::onLogin.Clear();
  UserAPI::onLogout.Clear();
});
}  // namespace

}  // namespace Common::Core::API
