#include "backend/NetworkRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "backend/APIInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/UrlEncoding.h"

namespace Common::Core::API {

// The wait is made before the co_await, as a named object: GCC 12 destroys temporaries of a co_await
// expression twice, and a twice-destroyed capture would release the operation's last reference early.
Engine::detail::WaitAwaiter NetworkRequest::Finished(const std::shared_ptr<Engine::HttpOperation>& operation) {
  return Engine::Until(std::function<bool()>([operation] { return operation->isDone(); }));
}

// Counts a routine's request from its start to its end (callback run, or the routine dropped with its object).
struct NetworkRequest::PendingCount {
  PendingCount() { ++pending_; }
  ~PendingCount() {
    if (pending_ > 0) --pending_;  // a statics reset may have zeroed the count while this routine lived
  }
  PendingCount(const PendingCount&) = delete;
  PendingCount& operator=(const PendingCount&) = delete;
};

// Holds one of the wire's places from the send to the end of the routine (callback run, or the routine dropped).
struct NetworkRequest::InFlightCount {
  InFlightCount() { ++inFlight_; }
  ~InFlightCount() {
    if (inFlight_ > 0) --inFlight_;
  }
  InFlightCount(const InFlightCount&) = delete;
  InFlightCount& operator=(const InFlightCount&) = delete;
};

void NetworkRequest::Awake() { Engine::InstanceSlot<NetworkRequest>::Set(this); }

void NetworkRequest::OnDestroy() { Engine::InstanceSlot<NetworkRequest>::Release(this); }

void NetworkRequest::Build() {
  if (Instance()) return;
  if (Engine::GameObject* facade = APIInterface::FacadeObject()) facade->AddComponent<NetworkRequest>();
}

void NetworkRequest::SendGetRequest(TextRequest request, TextCallback callback) {
  SendGetRequest(std::move(request), TextOnly(std::move(callback)));
}

void NetworkRequest::SendGetRequest(TextRequest request, ReplyCallback callback) {
  NetworkRequest* instance = Instance();
  if (!instance) return;
  instance->StartText(Engine::HttpRequest::Get(std::move(request.url)).SetHeader("Content-Type", "application/json"),
                      std::move(callback), request.maxReplyBytes, request.lane);
}

NetworkRequest::ReplyCallback NetworkRequest::TextOnly(TextCallback callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](const Reply& reply) { callback(reply.text); };
}

namespace {

bool ContainsWithoutCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

// A page for a browser: announced as HTML, or a body that opens with a tag (the API's replies are JSON objects).
bool IsHtmlPage(const Engine::HttpResponse& response) {
  if (const std::optional<std::string> type = response.Header("Content-Type"); type && ContainsWithoutCase(*type, "text/html"))
    return true;
  for (const uint8_t byte : response.body) {
    if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n') continue;
    return byte == '<';
  }
  return false;
}

}  // namespace

NetworkRequest::Refusal NetworkRequest::RefusalOf(const Engine::HttpResponse& response) {
  if (response.redirectLoop) return Refusal::RedirectLoop;
  if (response.networkError) return Refusal::None;
  if (response.status == 401 || response.status == 403) return Refusal::Unauthorised;
  if (IsHtmlPage(response)) return Refusal::NotTheApi;
  return Refusal::None;
}

Engine::HttpRequest NetworkRequest::JsonPost(std::string url, std::string_view json) {
  return Engine::HttpRequest::Post(std::move(url), Engine::ToBytes(Engine::UrlEncoding::Encode(json)),
                                   "application/json");
}

void NetworkRequest::StartText(Engine::HttpRequest request, ReplyCallback callback, size_t maxReplyBytes, Lane lane) {
  request.SetTimeout(textTimeoutSeconds).SetMaxBodyBytes(std::min(maxReplyBytes, kMaxTextReplyBytes));
  StartRoutine(SendText(std::move(request), std::move(callback), lane));
}

Engine::Routine NetworkRequest::SendText(Engine::HttpRequest request, ReplyCallback callback, Lane lane) {
  using Clock = std::chrono::steady_clock;
  const PendingCount counted;
  // The time-out runs from the call, on the clock the network's own time-out runs on: a queued request may not
  // wait past it (the hub's descriptions, each waiting for the one before, once kept a request 35 seconds).
  const bool bounded = request.timeoutSeconds > 0;  // 0 is no time-out at all
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request.timeoutSeconds));
  // Routines resume one at a time, so the first waiter to find a free place takes it before the next one looks:
  // the bound holds, and waiters go in the order they were started.
  if (lane == Lane::Shared && inFlight_ >= kMaxTextRequestsInFlight) {
    auto placeFreeOrLate =
        Engine::Until([&] { return inFlight_ < kMaxTextRequestsInFlight || (bounded && Clock::now() >= deadline); });
    co_await placeFreeOrLate;
  }
  if (bounded) {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (callback) callback(Reply{.text = std::string(kFail)});
      co_return;
    }
    request.SetTimeout(left);
  }
  std::optional<InFlightCount> onTheWire;
  if (lane == Lane::Shared) onTheWire.emplace();
  const std::shared_ptr<Engine::HttpOperation> operation = Engine::Http::Send(std::move(request));
  auto finished = Finished(operation);
  co_await finished;
  const Engine::HttpResponse& response = operation->response();
  if (callback)
    callback(Reply{.text = response.succeeded() ? response.text() : std::string(kFail),
                   .refusal = RefusalOf(response),
                   .status = response.status});
}

void NetworkRequest::SendGetTextureRequest(std::string url, TextureCallback callback) {
  NetworkRequest* instance = Instance();
  if (!instance) return;
  instance->StartRoutine(instance->SendTexture(std::move(url), std::move(callback), false));
}

void NetworkRequest::SendGetTextureRequestWithCallbackIndex(std::string url, int index,
                                                            IndexedTextureCallback callback) {
  NetworkRequest* instance = Instance();
  if (!instance) return;
  auto deliver = [index, callback = std::move(callback)](std::optional<Engine::Texture2D> image) {
    if (callback) callback(std::move(image), index);
  };
  instance->StartRoutine(instance->SendTexture(std::move(url), std::move(deliver), true));
}

Engine::Routine NetworkRequest::SendTexture(std::string url, std::function<void(std::optional<Engine::Texture2D>)> deliver,
                                            bool indexed) {
  const std::shared_ptr<Engine::HttpOperation> operation =
      Engine::Http::Send(Engine::HttpRequest::GetTexture(std::move(url)).SetTimeout(textureTimeoutSeconds));
  const PendingCount counted;
  auto finished = Finished(operation);
  co_await finished;
  const Engine::HttpResponse& response = operation->response();
  if (response.succeeded() && response.image) {
    if (deliver) deliver(response.image);
    co_return;
  }
  // The client's error text can carry a host name or a decoder's words about the bytes: quoted. A picture that
  // arrived but was refused is said for every download; the caller keeps its placeholder.
  if (!indexed || response.answered()) Engine::Log::Error("UWR ERROR ", Engine::Log::Quote(response.error, 160));
  if (deliver) deliver(std::nullopt);
}

}  // namespace Common::Core::API
