#include "backend/ServerPing.h"

#include <memory>

#include "backend/APIEndpoints.h"
#include "backend/Connection.h"
#include "backend/NetworkRequest.h"
#include "backend/SuccessValidationResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Http.h"

namespace Common::Core::API {

namespace {
void Fail(const std::function<void()>& failureCallback) {
  ServerPing::lastPingState = false;
  if (failureCallback) failureCallback();
}
}  // namespace

Engine::Routine ServerPing::PingServer(bool attemptLogin, std::function<void(bool)> successCallback,
                                       std::function<void()> failureCallback, int attempts) {
  if (!APIEndpoints::HasBackend()) {
    Fail(failureCallback);
    co_return;
  }
  for (; attempts > 0; --attempts) {
    const auto operation =
        Engine::Http::Send(Engine::HttpRequest::Get(APIEndpoints::GetUrl(APIEndpoints::ConnectionTest))
                               .SetMaxBodyBytes(NetworkRequest::kMaxSmallReplyBytes));
    float elapsed = 0;
    // Timed out or cut off by the device losing its network; an answer in the frame after that doesn't count.
    bool givenUp = false;
    while (!operation->isDone() && !givenUp) {
      elapsed += Engine::Time::deltaTime();
      givenUp = !Connection::IsNetworkReachable() || elapsed > pingTimeout;
      co_await Engine::NextFrame();
    }
    if (!givenUp && operation->response().succeeded()) {
      const std::string body = operation->response().text();
      if (APIResponse::Build<SuccessValidationResponse>(body).success) {
        lastPingState = true;
        if (successCallback) successCallback(attemptLogin);
      } else {
        // Never the body itself: it is outside text of any size and may hold terminal escapes.
        Engine::Log::Error("Ping Server JSON error. No success field (a reply of ", body.size(), " bytes)");
        Fail(failureCallback);
      }
      co_return;
    }
    operation->Abort();
  }
  Fail(failureCallback);
}

}  // namespace Common::Core::API
