/*
 * Turns a support request, a review or a piece of test data into a small JSON message and posts it
 * to the webhook of its kind. The static entry points write the header and body, Send looks up the
 * live manager, SubmitData picks the address and POSTRequest runs the post as a routine. A manager
 * must have woken first, or nothing is posted. Failures come back through the same callback as
 * results, either before the entry point returns or on a later frame, so a caller must be ready
 * for both.
 */
#include "tools/support/SupportManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/platform/Device.h"
#include "tools/support/SupportConfig.h"

namespace Common::Support {

Engine::Event<> SupportManager::OnSupportRequested;

namespace {

// The bool exists so that the registration runs while the globals are initialised; the event is
// defined above it and so is already constructed.
const bool registered = Engine::Statics::Register([] { SupportManager::OnSupportRequested.Clear(); });

// An empty text counts as blank too, since all_of is true for an empty range. The bytes are taken
// as unsigned because isspace is undefined for negative values, which UTF-8 names would give where
// char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

void Fail(const SupportManager::RequestDelegate& requestDelegate) {
  if (requestDelegate) requestDelegate(false, {});
}

// Sends through the manager, or reports the failure at once when there is none.
void Send(SupportManager::DataType type, const std::string& header, const std::string& body,
          const SupportManager::RequestDelegate& requestDelegate) {
  SupportManager* manager = SupportManager::Instance();
  if (!manager) {
    Engine::Log::Warning("SupportManager: no support manager in the scene; the message is not sent");
    Fail(requestDelegate);
    // SubmitData's wrapper does not run on this path, so the event is raised here, after the
    // callback as in the wrapper.
    if (type == SupportManager::DataType::Support) SupportManager::OnSupportRequested.Raise();
    return;
  }
  manager->SubmitData(type, SupportManager::MessageJson(header, body), requestDelegate);
}

const char* NameOf(SupportManager::DataType type) {
  switch (type) {
    case SupportManager::DataType::Review: return "review";
    case SupportManager::DataType::Support: return "support";
    case SupportManager::DataType::GameData: return "game-data";
  }
  return "";
}

}  // namespace

SupportManager* SupportManager::Instance() { return Engine::InstanceSlot<SupportManager>::Get(); }
void SupportManager::Awake() { Engine::InstanceSlot<SupportManager>::Set(this); }
void SupportManager::OnDestroy() { Engine::InstanceSlot<SupportManager>::Release(this); }

// ---- the message texts

std::string SupportManager::MessageJson(const std::string& header, const std::string& body) {
  auto block = [](const char* id, const std::string& text) {
    // ordered_json writes keys in the order they are assigned; plain json would sort them and
    // change the layout.
    nlohmann::ordered_json section;
    section["type"] = "section";
    section["block_id"] = id;
    section["text"]["type"] = "mrkdwn";
    section["text"]["text"] = text;
    return section;
  };
  nlohmann::ordered_json message;
  message["blocks"] = nlohmann::ordered_json::array({block("section100", header), block("section101", body)});
  // An indent of -1 gives one line, false leaves UTF-8 unescaped, and replace puts U+FFFD for
  // broken bytes where the default handler would throw.
  return message.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SupportManager::GetAdditionalInfo() {
  return std::string("\n\n v") + kVersion + "b" + kBuild + "\n Platform: " + Engine::Device::platformName() +
         "\n Device: " + Engine::Device::deviceModel() + "\n OS: " + Engine::Device::operatingSystem();
}

std::string SupportManager::ReviewBody(int starsCount, const std::string& content) {
  std::string body;
  // Five stars come out whatever the count: 4 gives four of the first code and one of the second,
  // 0 or less gives five of the second, 7 gives five of the first.
  for (int i = 1; i <= 5; ++i) body += i <= starsCount ? ":qvstara:" : ":qvstarb:";
  if (!content.empty()) body += " - " + content;
  return body;
}

std::string SupportManager::ReviewHeader(const std::string& formattedName, int qvid, const std::string& appType) {
  const std::string platform = Engine::Device::platformName();
  const std::string version = std::string(" - v") + kVersion + "b" + kBuild;
  // Either lack is enough: a name with id 0 is as anonymous as id 42 with a name of blanks.
  if (qvid == 0 || IsBlank(formattedName))
    return "An anonymous user left the following feedback for *" + appType + "* (" + platform + ")" + version + "::";
  return formattedName + " (QVID: " + std::to_string(qvid) + ") left the following feedback for *" + appType + "* (" +
         platform + ")" + version + ":";
}

// ---- the three messages

void SupportManager::RequestSupport(const std::string& formattedName, int qvid, const std::string& appType,
                                    const std::string& topic, const std::string& content,
                                    RequestDelegate requestDelegate) {
  const std::string header =
      formattedName + " (QVID: " + std::to_string(qvid) + ") left the following support message via *" + appType + "*:";
  const std::string body = "*" + topic + ":* " + content + GetAdditionalInfo();
  Send(DataType::Support, header, body, requestDelegate);
}

void SupportManager::SubmitReview(const std::string& formattedName, int qvid, const std::string& appType,
                                  int starsCount, const std::string& content, RequestDelegate requestDelegate) {
  Send(DataType::Review, ReviewHeader(formattedName, qvid, appType), ReviewBody(starsCount, content), requestDelegate);
}

void SupportManager::SubmitGameData(const std::string& username, const std::string& content,
                                    RequestDelegate requestDelegate) {
  Send(DataType::GameData, username + " sent some test data", content, requestDelegate);
}

// ---- the post

void SupportManager::SubmitData(DataType dataType, const std::string& jsonData, RequestDelegate requestDelegate) {
  // GameData is the fall-through case, so a new DataType would go to the test-data hook until it
  // gets a branch here.
  const SupportConfig::Hook hook = dataType == DataType::Review    ? SupportConfig::Hook::Review
                                   : dataType == DataType::Support ? SupportConfig::Hook::Support
                                                                   : SupportConfig::Hook::TestData;
  // Owns the callback and the type by value, as it may run long after this call has returned.
  RequestDelegate wrapper = [dataType, requestDelegate = std::move(requestDelegate)](bool isSuccess, std::string data) {
    if (requestDelegate) requestDelegate(isSuccess, std::move(data));
    if (dataType == DataType::Support) OnSupportRequested.Raise();
  };
  const std::string& url = SupportConfig::Webhook(hook);
  if (url.empty()) {
    Engine::Log::Warning("SupportManager: no webhook address is set for ", NameOf(dataType), " messages (",
                         SupportConfig::kFileName, ")");
    wrapper(false, {});
    return;
  }
  StartRoutine(POSTRequest(url, jsonData, std::move(wrapper)));
}

// The parameters are taken by value so they live in the coroutine's frame; references could dangle
// once it suspends and SubmitData returns.
Engine::Routine SupportManager::POSTRequest(std::string url, std::string jsonData, RequestDelegate requestDelegate) {
  Engine::HttpRequest request = Engine::HttpRequest::PostJson(std::move(url), jsonData);
  request.SetHeader("Content-Type", "application/json");
  request.SetHeader("Accept", "application/json");
  request.timeoutSeconds = kTimeoutSeconds;
  // Shared with the HTTP callback, so a response that arrives after the routine is gone still
  // writes to live memory.
  auto reply = std::make_shared<std::optional<Engine::HttpResponse>>();
  Engine::Http::Send(std::move(request), [reply](const Engine::HttpResponse& response) { *reply = response; });
  co_await Engine::Until([&reply] { return reply->has_value(); });
  if (requestDelegate) {
    const Engine::HttpResponse& response = **reply;
    // The reply text is passed on after an HTTP error too, so the callback must look at isSuccess
    // first.
    requestDelegate(!response.networkError && !response.httpError, response.text());
  }
}

}  // namespace Common::Support
