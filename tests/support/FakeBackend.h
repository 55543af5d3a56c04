#pragma once
// A stand-in for the backend: a cpp-httplib server on 127.0.0.1 and a free port, serving on its own threads
// for the life of the object. Each endpoint (or any other path below the root) answers with a scripted reply;
// every request is recorded as it arrives, before any hold.
//
//   FakeBackend backend;                      // the app's backend address now points here
//   backend.Reply(Endpoint::ConnectionTest, ScriptedReply::Json(R"({"success":true})"));
//   backend.Queue(Endpoint::ConnectionTest, {ScriptedReply::Status(503), ScriptedReply::Status(503)});
//   ... step frames ...
//   EXPECT_EQ(backend.RequestsTo(Endpoint::ConnectionTest).size(), 3u);
//
// A path without a script answers 404 with an empty body. Queued replies are used first, one per request,
// then the answering function (a server that keeps state: a ledger), then the standing reply. Holds end early when the server stops or ReleaseHeld is called, so a test never
// waits for a reply it no longer needs.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/APIEndpoints.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordedRequest.h"
#include "tests/support/ScriptedReply.h"

namespace Common::Core::API::Testing {

class FakeBackend {
 public:
  // With useAsBackend the app's base address is set to this server for its life (and cleared afterwards).
  explicit FakeBackend(bool useAsBackend = true);
  ~FakeBackend();
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;
  // The address of a path below the root ("images/a.png").
  std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }
  // The path below the root at which an endpoint is served ("qv_api/session/").
  static std::string PathOf(Endpoint endpoint);

  void Reply(Endpoint endpoint, ScriptedReply reply) { ReplyAt(PathOf(endpoint), std::move(reply)); }
  void Queue(Endpoint endpoint, std::vector<ScriptedReply> replies) { QueueAt(PathOf(endpoint), std::move(replies)); }
  void ReplyAt(std::string path, ScriptedReply reply);
  void QueueAt(std::string path, std::vector<ScriptedReply> replies);
  // The reply is made from the request as it arrives, on the server's thread, under the backend's own lock (so
  // answers are made one at a time); an empty function removes it.
  using Answering = std::function<ScriptedReply(const RecordedRequest&)>;
  void Answer(Endpoint endpoint, Answering answer) { AnswerAt(PathOf(endpoint), std::move(answer)); }
  void AnswerAt(std::string path, Answering answer);
  // The answer of every path without a script of its own (nullopt: 404 with an empty body, the default); for
  // documents whose names the app makes up as it goes.
  void ReplyToUnscripted(std::optional<ScriptedReply> reply);

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> RequestsTo(Endpoint endpoint) const;
  size_t RequestCount() const;
  // Waits on the wall clock until at least count requests have arrived.
  bool WaitForRequests(size_t count, double seconds = 5) const;
  // Every reply that is being held goes out at once (a never-answered one is dropped).
  void ReleaseHeld();

  // An address on 127.0.0.1 at which nothing listens, so connections are refused at once.
  static std::string RefusingBaseUrl();

 private:
  struct Script {
    std::deque<ScriptedReply> queued;
    Answering answer;
    std::optional<ScriptedReply> standing;
  };
  void Handle(const httplib::Request& request, httplib::Response& response);
  ScriptedReply Take(const std::string& path, const RecordedRequest& request);
  // Waits out a hold; false when the reply must be dropped instead.
  bool Hold(const ScriptedReply& reply);

  Engine::Testing::LoopbackServer server_;
  bool useAsBackend_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Script> scripts_;  // by path below the root
  std::optional<ScriptedReply> unscripted_;
  std::vector<RecordedRequest> requests_;
  uint64_t releases_ = 0;
  bool stopping_ = false;
};

}  // namespace Common::Core::API::Testing
