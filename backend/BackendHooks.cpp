#include "backend/BackendHooks.h"

#include "engine/core/Statics.h"

namespace Common::Core::API {

namespace {
BackendHooks::Slots& Storage() {
  static BackendHooks::Slots slots;
  return slots;
}
const bool registered = Engine::Statics::Register([] { Storage() = {}; });
}  // namespace

BackendHooks::Slots& BackendHooks::slots() {
  (void)registered;
  return Storage();
}

}  // namespace Common::Core::API
