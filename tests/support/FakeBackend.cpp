/*
 * Serves GET, POST, PUT and DELETE through one handler on the server's threads, while the test's
 * thread scripts replies and reads the record. Handle records a request and picks its reply under
 * one lock, wakes waiting tests, sits out any hold, then sends the answer or breaks it off. One
 * mutex guards the scripts, the record and the release counter, and one condition variable wakes
 * both tests waiting for requests and held replies.
 */
#include "tests/support/FakeBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "backend/BackendConfig.h"

namespace Common::Core::API::Testing {

namespace {
// Enough threads that every held reply and the requests after it are served at once.
constexpr size_t kServerThreads = 32;
}  // namespace

FakeBackend::FakeBackend(bool useAsBackend)
    : server_([](httplib::Server& server) {
        server.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
      }),
      useAsBackend_(useAsBackend) {
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server_.server().Get(".*", handler);
  server_.server().Post(".*", handler);
  server_.server().Put(".*", handler);
  server_.server().Delete(".*", handler);
  // The server is already listening with its routes in place, so the port is known and requests
  // can be answered.
  if (useAsBackend_) BackendConfig::SetBaseServerUrl(BaseUrl());
}

FakeBackend::~FakeBackend() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a holding thread cannot test the flag, miss the change and then sleep
    // through the wake-up.
    stopping_ = true;
  }
  changed_.notify_all();
  // Held replies wake on stopping_; the serving threads end before the tables they read go.
  server_.Stop();
  if (useAsBackend_) BackendConfig::SetBaseServerUrl({});
}

std::string FakeBackend::BaseUrl() const { return server_.Url("/"); }

std::string FakeBackend::PathOf(Endpoint endpoint) {
  return std::string(APIEndpoints::ApiPath) + std::string(APIEndpoints::RouteOf(endpoint).path);
}

void FakeBackend::ReplyAt(std::string path, ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  scripts_[std::move(path)].standing = std::move(reply);
}

void FakeBackend::AnswerAt(std::string path, Answering answer) {
  std::lock_guard lock(mutex_);
  scripts_[std::move(path)].answer = std::move(answer);
}

void FakeBackend::QueueAt(std::string path, std::vector<ScriptedReply> replies) {
  std::lock_guard lock(mutex_);
  auto& queued = scripts_[std::move(path)].queued;
  for (auto& reply : replies) queued.push_back(std::move(reply));
}

std::vector<RecordedRequest> FakeBackend::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<RecordedRequest> FakeBackend::RequestsTo(Endpoint endpoint) const {
  // Recorded paths keep their leading slash, while script keys have none.
  const std::string path = "/" + PathOf(endpoint);
  std::vector<RecordedRequest> matching;
  // Requests() hands back a copy taken under the lock, so moving elements out leaves the record
  // whole.
  for (RecordedRequest& request : Requests())
    if (request.path == path) matching.push_back(std::move(request));
  return matching;
}

size_t FakeBackend::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

bool FakeBackend::WaitForRequests(size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return requests_.size() >= count; });
}

void FakeBackend::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  changed_.notify_all();
}

void FakeBackend::ReplyToUnscripted(std::optional<ScriptedReply> reply) {
  std::lock_guard lock(mutex_);
  unscripted_ = std::move(reply);
}

// Handle calls this with the mutex held, and an answering function runs in that state, so it must
// not call methods here that lock.
ScriptedReply FakeBackend::Take(const std::string& path, const RecordedRequest& request) {
  auto found = scripts_.find(path);
  if (found == scripts_.end()) return unscripted_ ? *unscripted_ : ScriptedReply::Status(404);
  Script& script = found->second;
  // With two queued 503 replies and a standing 200, three requests get 503, 503 and 200.
  if (!script.queued.empty()) {
    ScriptedReply next = std::move(script.queued.front());
    script.queued.pop_front();
    return next;
  }
  if (script.answer) return script.answer(request);
  return script.standing ? *script.standing : ScriptedReply::Status(404);
}

bool FakeBackend::Hold(const ScriptedReply& reply) {
  if (!reply.never && reply.delaySeconds <= 0) return true;
  std::unique_lock lock(mutex_);
  // Holds compare against the count at their own start: one begun at 2 ends when it becomes 3, and
  // earlier releases do not touch it.
  const uint64_t releases = releases_;
  const auto released = [&] { return stopping_ || releases_ != releases; };
  if (reply.never) {
    changed_.wait(lock, released);
    return false;
  }
  changed_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), released);
  // A delayed reply released early still goes out; only a stopping server drops it.
  return !stopping_;
}

void FakeBackend::Handle(const httplib::Request& request, httplib::Response& response) {
  ScriptedReply reply;
  {
    std::lock_guard lock(mutex_);
    RecordedRequest recorded{request.method, request.target, request.path, request.body, {}};
    for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
    requests_.push_back(std::move(recorded));
    // The slash is cut to match the script keys: "/images/a.png" becomes "images/a.png", and a
    // bare "/" becomes the empty path.
    reply = Take(request.path.size() > 1 ? request.path.substr(1) : std::string(), requests_.back());
  }
  // Waiters are woken before the hold, so a test can see a request while its answer is still held.
  changed_.notify_all();

  // Hold is evaluated first, so a reply marked drop still waits out its delay before the transfer
  // breaks.
  if (!Hold(reply) || reply.drop) {
    // Headers go out, then the connection ends without a complete body: the client sees a broken transfer.
    response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink&) { return false; });
    return;
  }
  response.status = reply.status;
  response.set_content(reply.body, reply.contentType.c_str());
  if (!reply.location.empty()) response.set_header("Location", reply.location);
}

std::string FakeBackend::RefusingBaseUrl() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port zero lets the system pick a free port, which getsockname then reports.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  int port = 1;
  if (sock >= 0 && ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (sock >= 0) ::close(sock);
  // Bound but never listened on, then closed: nothing accepts at that port.
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace Common::Core::API::Testing
