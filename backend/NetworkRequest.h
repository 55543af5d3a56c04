#pragma once
// The transport of every backend call and remote picture: a component on the backend facade's object, which
// lives for the whole run. Each operation is a routine on it that ends in exactly one call of the caller's
// callback, in a later frame: the reply body, or "FAIL" on any failure (no connection, refused, time-out, HTTP
// status 400 or above, an address that isn't absolute); for pictures the decoded image or none. No retry, no
// cancellation: the connection check is the one part that retries.
//
// - Text requests go in one of two lanes. The shared lane keeps at most kMaxTextRequestsInFlight on the wire and
//   sends the rest in the order they were made. The play lane carries what a player waits on at the table (game
//   sessions, logins, score posts): it is sent at once, beside the shared places, so the hub's burst of game
//   descriptions never holds a round. Each of its kinds is one at a time by its own rule, and its replies are small.
// - A request's lane and reply cap are part of the request (TextRequest). A caller that must tell a refusal from a
//   failure takes the whole Reply; every other caller gets the text alone, "FAIL" on any failure.
// - A text request's time-out bounds its whole wait, its time in the queue included: a request still queued when it
//   runs out fails as "FAIL" without being sent, and one sent late has only the rest of its time on the wire.
//
// - While no transport exists (before start-up has built it, or after it was destroyed) an operation does
//   nothing and never calls back; a routine in flight when the component goes ends without its callback.
// - Nothing here logs an address or a body: addresses carry session tokens. A failed picture download logs the
//   client's error text only, quoted (one line; a picture that arrived but was refused is said even for the
//   indexed downloads, which are otherwise silent).
// - The time-outs are real time, as the network's are: 5 seconds for a text request, 20 for a picture, whole
//   request included. They are members so that tests can shorten them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/APIRequest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/HttpOperation.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpResponse.h"
#include "engine/io/Texture2D.h"

namespace Common::Core::API {

class NetworkRequest : public Engine::Behaviour {
 public:
  static constexpr std::string_view kFail = "FAIL";
  // The longest text reply taken: the largest record of the backend (a leaderboard, a contest list) is far below
  // it, and a longer reply fails as "FAIL" before its text reaches the main thread, let alone the JSON parser.
  static constexpr size_t kMaxTextReplyBytes = 4u << 20;
  // The cap of a reply known to be small (a game's description, a verdict): a few kilobytes of text, so a
  // hostile or broken server's megabytes are refused long before the general cap.
  static constexpr size_t kMaxSmallReplyBytes = 64u << 10;
  // Text requests of the shared lane on the wire at once; later ones wait their turn in the order they were sent.
  // The hub asks for every game's description together, and each reply is buffered and parsed whole: unbounded, a
  // burst of large replies held hundreds of megabytes.
  static constexpr int kMaxTextRequestsInFlight = 6;

  enum class Lane {
    Shared,  // the bounded places, in the order sent
    Play,    // game sessions, logins and score posts: on the wire at once
  };

  // A text request: its address, the lane it travels in and the longest reply it takes. An address alone is a
  // request of the shared lane with the general cap.
  struct TextRequest {
    TextRequest(std::string address) : url(std::move(address)) {}  // NOLINT(google-explicit-constructor)
    TextRequest& InLane(Lane travelsIn) {
      lane = travelsIn;
      return *this;
    }
    TextRequest& SmallReply() {
      maxReplyBytes = kMaxSmallReplyBytes;
      return *this;
    }
    std::string url;
    Lane lane = Lane::Shared;
    size_t maxReplyBytes = kMaxTextReplyBytes;
  };

  // A request of the play lane: what a player waits on at the table.
  static TextRequest PlayRequest(std::string url) { return std::move(TextRequest(std::move(url)).InLane(Lane::Play)); }

  // How a text request ended when something other than the backend's API answered it. The text a caller gets is
  // the same ("FAIL", or the page's text for a success status); the kind lets a caller that holds a session tell
  // a refusal (its session or its sign-in no longer accepted) from a server or a network that failed.
  enum class Refusal {
    None,          // the API's reply, or a failure of the network or the server (time-out, refused, 500)
    Unauthorised,  // status 401 or 403
    NotTheApi,     // an HTML page where the API answers JSON, whatever its status (a sign-in or error page)
    RedirectLoop,  // redirects past the client's limit (sent round to a sign-in page and back)
  };
  struct Reply {
    std::string text;  // what a TextCallback gets
    Refusal refusal = Refusal::None;
    long status = 0;   // the HTTP status; 0 without an answer
  };

  using TextCallback = std::function<void(const std::string& reply)>;
  using ReplyCallback = std::function<void(const Reply& reply)>;
  using TextureCallback = std::function<void(std::optional<Engine::Texture2D> image)>;
  using IndexedTextureCallback = std::function<void(std::optional<Engine::Texture2D> image, int index)>;

  double textTimeoutSeconds = 5;
  double textureTimeoutSeconds = 20;

  static NetworkRequest* Instance() { return Engine::InstanceSlot<NetworkRequest>::Get(); }

  // Adds the transport to the backend facade's object (once; "API Interface not found." without a facade).
  static void Build();

  // A GET with "Content-Type: application/json" (as the backend has always been sent it, with no body).
  static void SendGetRequest(TextRequest request, TextCallback callback);
  static void SendGetRequest(TextRequest request, ReplyCallback callback);

  // A POST of the record: as an application/x-www-form-urlencoded form of ToForm's fields in their order when
  // SendAsForm answers true, else as the record's JSON text, percent-encoded as form data is, under
  // "Content-Type: application/json" (what the backend's JSON endpoints read).
  template <class Record>
  static void SendPostRequest(TextRequest request, const Record& data, TextCallback callback) {
    SendPostRequest(std::move(request), data, TextOnly(std::move(callback)));
  }
  template <class Record>
  static void SendPostRequest(TextRequest request, const Record& data, ReplyCallback callback) {
    static_assert(std::is_base_of_v<APIRequest, Record>, "a posted record derives from APIRequest");
    NetworkRequest* instance = Instance();
    if (!instance) return;
    const size_t maxReplyBytes = request.maxReplyBytes;
    const Lane lane = request.lane;
    if (data.SendAsForm())
      instance->StartText(Engine::HttpRequest::PostForm(std::move(request.url), data.ToForm()), std::move(callback),
                          maxReplyBytes, lane);
    else
      instance->StartText(JsonPost(std::move(request.url), APIRequest::SerializeToJSON(data)), std::move(callback),
                          maxReplyBytes, lane);
  }

  // The kind of refusal an answer is (None for the API's replies and for plain failures).
  static Refusal RefusalOf(const Engine::HttpResponse& response);

  static void SendGetTextureRequest(std::string url, TextureCallback callback);
  // The wait for an operation to end, for routines that send their own requests (the cloud profile store). Make
  // it a named object before co_await: GCC 12 destroys temporaries of a co_await expression twice.
  static Engine::detail::WaitAwaiter Finished(const std::shared_ptr<Engine::HttpOperation>& operation);
  // Requests sent and not yet called back (text and pictures): a caller that must know the backend has gone
  // quiet (a test, a wait at shutdown) asks this.
  static int PendingRequests() { return pending_; }
  // Text requests of the shared lane on the wire now (never above kMaxTextRequestsInFlight).
  static int TextRequestsInFlight() { return inFlight_; }
  // The same, handing the caller's index back so that one callback can serve a list of downloads.
  static void SendGetTextureRequestWithCallbackIndex(std::string url, int index, IndexedTextureCallback callback);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::HttpRequest JsonPost(std::string url, std::string_view json);
  static ReplyCallback TextOnly(TextCallback callback);
  void StartText(Engine::HttpRequest request, ReplyCallback callback, size_t maxReplyBytes, Lane lane);
  Engine::Routine SendText(Engine::HttpRequest request, ReplyCallback callback, Lane lane);
  struct PendingCount;
  struct InFlightCount;
  static inline int pending_ = 0;
  static inline int inFlight_ = 0;
  static inline const bool registered_ = Engine::Statics::Register([] {
    pending_ = 0;
    inFlight_ = 0;
  });
  Engine::Routine SendTexture(std::string url, std::function<void(std::optional<Engine::Texture2D>)> deliver,
                              bool indexed);
};

}  // namespace Common::Core::API
