#pragma once
// One connection check: up to `attempts` GETs of the connection-test endpoint, one after another, each given
// pingTimeout seconds of game time. An attempt ends on a transport error, an HTTP error status, the time-out or
// the device losing its network, and the next starts in the same frame. The first complete answer decides: a
// true success calls the success handling, anything else (no success key, success false, not JSON) logs
// "Ping Server JSON error. No success field: " with the body and calls the failure handling; the remaining
// attempts are not used. With no attempt left, or no backend configured, the failure handling runs at once.
//
// An attempt that is given up is aborted rather than left open: a backend that accepts connections but never
// answers would otherwise gather five more hanging connections with every check.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Statics.h"

namespace Common::Core::API {

class ServerPing {
 public:
  ServerPing() = delete;

  static constexpr float pingTimeout = 10.0f;
  // The result of the last finished check.
  static inline bool lastPingState = false;

  static Engine::Routine PingServer(bool attemptLogin, std::function<void(bool attemptLogin)> successCallback,
                                    std::function<void()> failureCallback, int attempts);

 private:
  static inline const bool registered_ = Engine::Statics::Register([] { lastPingState = false; });
};

}  // namespace Common::Core::API
