/*
 * Gives the four hook groups their single storage and registers a statics reset that assigns each
 * group a fresh value, so no callable outlives the reset.
 */
#include "backend/BackendHooks.h"

#include "engine/core/Statics.h"

namespace Common::Core::API {

BackendHooks::Round BackendHooks::round;
BackendHooks::Shell BackendHooks::shell;
BackendHooks::Hub BackendHooks::hub;
BackendHooks::Community BackendHooks::community;

namespace {
const bool registered = Engine::Statics::Register([] {
  BackendHooks::round = {};
  BackendHooks::shell = {};
  BackendHooks::hub = {};
  BackendHooks::community = {};
});
}  // namespace

}  // namespace Common::Core::API
