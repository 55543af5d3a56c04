/*
 * Runs HTTP requests through libcurl on one worker thread and hands the answers to the main
 * thread. Send checks the address and headers, then passes a Transfer into the worker's command
 * queue; Loop starts it, lets curl drive all running transfers, and on completion Finish, Conclude
 * and Deliver turn it into a response for the operation and its callback. A refused request goes
 * straight to Deliver. Other threads reach the worker through the locked queue, the stop flag and
 * an atomic count, while the curl handles in active_ are used by the loop alone.
 */
#include "engine/io/Http.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <curl/curl.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/io/WorldEpoch.h"

namespace Engine {

namespace {

// ------------------------------------------------------------------ address policy

std::atomic<bool> plainHttpAllowed{false};

// Empty when the address may be fetched, else why not. `loopback` tells whether its host is this machine, and
// `plainHttp` whether the address is plain http.
std::string RefusalOf(const HttpRequest& request, bool& loopback, bool& plainHttp) {
  // Curl's own parser splits the address, so the host judged here is the one the transfer will
  // use. No guessing flags are passed, so an address without a scheme is malformed.
  CURLU* url = curl_url();
  std::string why;
  char* scheme = nullptr;
  char* host = nullptr;
  loopback = false;
  plainHttp = false;
  if (!url || curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
      curl_url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    why = "Malformed address";
  } else {
    loopback = Http::IsLoopbackHost(host);
    plainHttp = std::string_view(scheme) == "http";
    if (std::string_view(scheme) != "https" && std::string_view(scheme) != "http")
      why = "Unsupported protocol";
    else if (std::string_view(scheme) == "http" && !plainHttpAllowed && !loopback)
      why = "Plain http is refused; use https";
  }
  // These run on the failure path too, where the pointers may still be null; the curl calls accept
  // that. The strings are not used after this point.
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(url);
  if (!why.empty()) return why;
  // A line break inside a name or value would end the header and begin another one, and a zero
  // byte would cut the C string that Configure hands to curl.
  auto breaksLine = [](std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos || s.find('\0') != std::string_view::npos;
  };
  for (const auto& h : request.headers)
    if (h.name.empty() || h.name.find_first_of(": \t") != std::string::npos || breaksLine(h.name) ||
        breaksLine(h.value))
      return "Malformed header";
  return {};
}

// ------------------------------------------------------------------ one transfer

struct Transfer {
  std::shared_ptr<HttpOperation> op;
  Http::Callback done;
  HttpRequest request;
  HttpResponse response;
  uint64_t epoch = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  bool loopback = false;  // the host is this machine: no proxy, whatever the environment says
  bool plainHttp = false;  // the address is plain http (so its redirects may stay on http)

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle, which Finish and the end of Loop see to.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

// A request can lower the limit but not raise it above kMaxBodyBytes; 0 means the general limit.
size_t BodyLimit(const HttpRequest& request) {
  return request.maxBodyBytes > 0 ? std::min(request.maxBodyBytes, Http::kMaxBodyBytes) : Http::kMaxBodyBytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* context) {
  auto* t = static_cast<Transfer*>(context);
  const size_t n = size * count;
  // Also catches a reply that did not announce its size. Returning fewer bytes than were offered
  // makes curl fail the transfer with a write error; tooLarge lets Conclude report the real
  // reason.
  if (t->response.body.size() + n > BodyLimit(t->request)) {
    t->tooLarge = true;
    return 0;
  }
  t->response.body.insert(t->response.body.end(), data, data + n);
  return n;
}

// Curl calls this with one complete header line at a time. The blank line that ends the headers
// has no colon and is skipped; repeated names stay separate entries in order of arrival. The full
// n must be returned even for skipped lines, or curl fails the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* context) {
  auto* t = static_cast<Transfer*>(context);
  const size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    t->response.headers.clear();  // a new answer after a redirect or a 100 Continue
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t->response.headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  return n;
}

// Curl keeps raw pointers to the Transfer and its buffers, so the object must stay at one address
// until the transfer ends. It does: from here on only the unique_ptr that owns it is moved.
bool Configure(Transfer& t) {
  CURL* e = t.easy = curl_easy_init();
  if (!e) return false;
  const HttpRequest& r = t.request;
  bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  // Keeps curl from using signals for its timeouts, which would disturb the other threads of the
  // process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  // A redirect keeps the request's own scheme or goes up to https, never down: a plain-http backend (this machine's,
  // or any while plain http is allowed) may send the client round over http, an https one never leaves https.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, t.plainHttp ? "http,https" : "https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // A proxy never sees a request to this machine: the no-proxy list would have to spell out all of 127.0.0.0/8.
  if (t.loopback) curl_easy_setopt(e, CURLOPT_PROXY, "");
  // A reply that announces a body over the limit is refused before any of it is read.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(BodyLimit(r)));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Quendral");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  // Curl takes 0 milliseconds as no time limit, so a tiny timeout is raised: 0.0004 s is 0.4 ms,
  // which the cast alone would turn into 0. A timeout of 0 or less sets no limit on the whole
  // transfer.
  if (r.timeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, r.timeoutSeconds * 1000.0)));
  switch (r.method) {
    case HttpMethod::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Delete: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    case HttpMethod::Post:
    case HttpMethod::Put:
      // A PUT is set up as a POST with only the method word replaced, so both send their body the
      // same way.
      if (r.method == HttpMethod::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // The explicit size lets the body contain zero bytes. Curl does not copy the body, so
      // request.body must stay unchanged until the transfer is over.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
      break;
  }
  for (const auto& h : r.headers) t.headers = curl_slist_append(t.headers, (h.name + ": " + h.value).c_str());
  // No "Expect: 100-continue" round trip before larger bodies.
  t.headers = curl_slist_append(t.headers, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  return ok;
}

// Fills in the outcome of a finished transfer (on the worker thread).
void Conclude(Transfer& t, CURLcode result) {
  HttpResponse& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  // Comes first because a body stopped by OnBody arrives here as a plain write error.
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    r.networkError = true;
    r.error = "Response body too large";
  } else if (result != CURLE_OK) {
    r.networkError = true;
    r.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    r.redirectLoop = result == CURLE_TOO_MANY_REDIRECTS;
    r.error = r.timedOut ? "Request timeout" : (t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result));
  } else if (status >= 400) {
    r.httpError = true;
    r.error = "HTTP/1.1 " + std::to_string(status);
  } else if (t.request.decodeImage) {
    std::string refusal;
    // Decoding here spares the main thread the work. A picture that fails sets only error; neither
    // error flag is raised.
    r.image = Texture2D::Decode(r.body, &refusal);
    if (!r.image) r.error = "picture refused: " + refusal;
  }
  // A broken transfer may have gathered part of a body, which must not pass for a whole one.
  if (r.networkError) r.body.clear();
}

// Hands a finished transfer to the main thread.
void Deliver(std::unique_ptr<Transfer> t) {
  // Only the operation, callback and response travel on; the rest of the transfer, with its easy
  // handle, is freed when this function returns. The operation is finished before the callback
  // runs, so the callback finds it complete.
  WorldEpoch::PostToMain(t->epoch, [op = t->op, done = std::move(t->done), response = std::move(t->response)]() {
    op->Finish(std::move(response));
    if (done) done(op->response());
  });
}

// ------------------------------------------------------------------ the worker

class Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since Loop uses multi_ at once.
    thread_ = std::thread([this] { Loop(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // The loop may be asleep in its poll; without the wakeup the join could wait up to a second.
    // Curl is torn down only after the join, when the loop can no longer touch it.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Add(std::unique_ptr<Transfer> t) {
    Command c;
    c.kind = Command::Kind::Add;
    c.transfer = std::move(t);
    Push(std::move(c));
  }
  void Abort(uint64_t id) { Push({Command::Kind::Abort, id, nullptr}); }
  void AbortAll(bool silently) { Push({silently ? Command::Kind::DropAll : Command::Kind::AbortAll, 0, nullptr}); }
  size_t InFlight() const { return inFlight_.load(); }

 private:
  struct Command {
    enum class Kind { Add, Abort, AbortAll, DropAll } kind = Kind::Add;
    uint64_t id = 0;
    std::unique_ptr<Transfer> transfer;
  };

  void Push(Command c) {
    {
      std::lock_guard lock(mutex_);
      // Counted before the worker can see the command, so its decrement can't come before this
      // increment and wrap the count below zero.
      if (c.kind == Command::Kind::Add) ++inFlight_;
      commands_.push_back(std::move(c));
    }
    curl_multi_wakeup(multi_);
  }

  void Loop() {
    while (true) {
      std::deque<Command> commands;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Takes the whole batch in one step, so the lock is not held while curl works and callers
        // of Push are not kept waiting.
        commands.swap(commands_);
      }
      for (auto& c : commands) Handle(c);
      int running = 0;
      curl_multi_perform(multi_, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Finish removes the handle, which invalidates msg, so the handle and result are passed by
        // value and msg is not read afterwards.
        Finish(msg->easy_handle, msg->data.result, /*deliver=*/true);
      }
      // Sleeps until there is socket activity, a curl timer or a wakeup, at most one second. A
      // wakeup sent before the poll begins still ends it at once, so a command pushed just after
      // the swap is not left waiting.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before clear destroys the transfers and cleans them up.
    // These transfers end without a callback.
    for (auto& [easy, t] : active_) curl_multi_remove_handle(multi_, easy);
    active_.clear();
  }

  void Handle(Command& c) {
    switch (c.kind) {
      case Command::Kind::Add: {
        Transfer& t = *c.transfer;
        // A request that can't start never enters active_, so it is uncounted and answered here
        // rather than through Finish.
        if (!Configure(t) || curl_multi_add_handle(multi_, t.easy) != CURLM_OK) {
          t.response.networkError = true;
          t.response.error = "The request could not be set up";
          --inFlight_;
          Deliver(std::move(c.transfer));
          return;
        }
        active_.emplace(t.easy, std::move(c.transfer));
        return;
      }
      case Command::Kind::Abort:
        // Commands keep their order, so an Abort pushed after its Add finds the transfer here
        // unless it has already finished; then nothing matches and the normal answer stands. The
        // return must follow at once, since FinishAborted erases the entry the loop stands on.
        for (auto& [easy, t] : active_) {
          if (t->op->id() != c.id) continue;
          FinishAborted(easy, *t, /*deliver=*/true);
          return;
        }
        return;
      case Command::Kind::AbortAll:
      case Command::Kind::DropAll:
        // Finish erases the entry, so each round starts again from begin() instead of advancing an
        // iterator.
        while (!active_.empty()) {
          auto& [easy, t] = *active_.begin();
          FinishAborted(easy, *t, /*deliver=*/c.kind == Command::Kind::AbortAll);
        }
        return;
    }
  }

  void FinishAborted(CURL* easy, Transfer& t, bool deliver) {
    // Conclude prefers this buffer to curl's general text, so the response's error reads "Request
    // aborted".
    snprintf(t.errorBuffer, sizeof t.errorBuffer, "Request aborted");
    Finish(easy, CURLE_ABORTED_BY_CALLBACK, deliver);
  }

  void Finish(CURL* easy, CURLcode result, bool deliver) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    // Needs the easy handle for the status code, so it runs before the transfer is given away.
    Conclude(*t, result);
    --inFlight_;
    if (deliver) {
      Deliver(std::move(t));
    } else if (t->done) {
      // A dropped request's callback is not run, but what it captured belongs to the main thread, which goes on
      // meanwhile: it is freed there, not here.
      Dispatcher::Post([done = std::move(t->done)] {});
    }
  }

  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::deque<Command> commands_;
  bool stopping_ = false;
  std::atomic<size_t> inFlight_{0};
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
};

std::unique_ptr<Worker>& WorkerSlot() {
  static std::unique_ptr<Worker> worker;
  return worker;
}

Worker& TheWorker() {
  auto& slot = WorkerSlot();
  if (!slot) slot = std::make_unique<Worker>();
  return *slot;
}

std::atomic<uint64_t> lastId{0};

// Running requests are dropped without callbacks and plain http is off again; the worker itself
// stays and serves later requests.
const bool registered = Statics::Register([] {
  if (auto& worker = WorkerSlot()) worker->AbortAll(/*silently=*/true);
  plainHttpAllowed = false;
});

}  // namespace

// Only queues the wish: the operation is finished later, through the same delivery as any answer.
void HttpOperation::Abort() {
  if (done_) return;
  if (auto& worker = WorkerSlot()) worker->Abort(id_);
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request, Callback done) {
  auto t = std::make_unique<Transfer>();
  t->op = std::make_shared<HttpOperation>(++lastId);
  t->epoch = WorldEpoch::Current();
  t->done = std::move(done);
  // Copied out now because t is moved away before either return.
  std::shared_ptr<HttpOperation> op = t->op;
  // Must run before the request is moved into the transfer. A refusal reaches the callback by the
  // same route as a real answer and does not start the worker.
  if (std::string why = RefusalOf(request, t->loopback, t->plainHttp); !why.empty()) {
    t->response.networkError = true;
    t->response.error = std::move(why);
    Deliver(std::move(t));
    return op;
  }
  t->request = std::move(request);
  TheWorker().Add(std::move(t));
  return op;
}

void Http::AbortAll() {
  if (auto& worker = WorkerSlot()) worker->AbortAll(/*silently=*/false);
}

// Joins the worker thread and drops what is still running, without callbacks; a later Send makes a
// new worker.
void Http::Shutdown() { WorkerSlot().reset(); }

size_t Http::InFlight() {
  auto& worker = WorkerSlot();
  return worker ? worker->InFlight() : 0;
}

void Http::SetPlainHttpAllowed(bool allowed) { plainHttpAllowed = allowed; }
bool Http::PlainHttpAllowed() { return plainHttpAllowed; }

bool Http::IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace Engine
