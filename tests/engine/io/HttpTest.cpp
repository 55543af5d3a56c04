/*
 * Drives Http::Send against a loopback HTTP server and checks what the callback and the returned
 * operation report. The routes run on the server's threads, while completions arrive only as the
 * test steps the engine, so a test sends, steps until its callback has stored the response, and
 * then checks it. The routes whose input matters keep the request under a mutex, and the test
 * reads it back once the answer is in. The later tests cover what surrounds a transfer: refused
 * addresses, body limits, proxies, abort, world reset and parallel requests.
 */
#include "engine/io/Http.h"

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/testing/Harness.h"
#include "tests/support/LoopbackServer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class HttpTest : public ::testing::Test {
 protected:
  HttpTest() {
    auto& s = server.server();
    s.Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
      Remember(req);
      res.set_content("hello", "text/plain");
    });
    // The body claims success on purpose: a client that judged by the body and not by the status
    // would fail the test.
    s.Get("/fail500", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"success":true})", "application/json");
    });
    // 800 ms outlasts the short timeout of the failure test and leaves time to abort a request or
    // reset the world while it is under way.
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(800ms);
      res.set_content("late", "text/plain");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Remember(req);
      res.set_content(req.body, "text/plain");
    });
    s.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Remember(req);
      res.set_content(req.body, "application/octet-stream");
    });
    // 2 MiB, once with its length announced and once in chunks, so that only counting the bytes finds it.
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(2u << 20, 'x'), "application/json");
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
        // The offset counts the bytes sent so far. 32 chunks of 64 KiB reach 2 MiB, and the next
        // call ends the body with done().
        if (offset >= (2u << 20)) {
          sink.done();
          return true;
        }
        const std::string chunk(64u << 10, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
      const Bytes png = Texture2D(3, 2, Color::green()).EncodePng();
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
  }

  // Runs the request to its end and hands back what the callback received.
  HttpResponse Fetch(HttpRequest request) {
    // The callback writes into this local, so Fetch has to keep stepping until it has run. If the
    // wait gives up, the EXPECT fails and the caller gets a default response; an ASSERT could not
    // be used in a function that returns a value.
    std::optional<HttpResponse> got;
    Http::Send(std::move(request), [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(engine.StepUntilReal([&] { return got.has_value(); }));
    return got.value_or(HttpResponse{});
  }

  // Called on a server thread, hence the lock it shares with Last.
  void Remember(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    last = req;
  }
  // Hands back a copy, so the caller can look at the request without holding the lock.
  httplib::Request Last() {
    std::lock_guard lock(mutex);
    return last;
  }

  Testing::Harness engine;
  Testing::LoopbackServer server;
  std::mutex mutex;
  httplib::Request last;
};

TEST_F(HttpTest, AGetCompletesOnTheMainThreadOnALaterFrameWithBodyAndHeaders) {
  const auto mainThread = std::this_thread::get_id();
  std::optional<HttpResponse> got;
  auto op = Http::Send(HttpRequest::Get(server.Url("/text")).SetHeader("Content-Type", "application/json"),
                       [&](const HttpResponse& r) {
                         EXPECT_EQ(std::this_thread::get_id(), mainThread);
                         got = r;
                       });
  // No step has run yet, so the request must still be open here, even if the server has already
  // answered.
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(got);
  ASSERT_TRUE(engine.StepUntilReal([&] { return op->isDone(); }));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->succeeded());
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->text(), "hello");
  // The server writes the name as Content-Type; the lower-case lookup shows that header names
  // match without regard to case.
  EXPECT_EQ(got->Header("content-type"), "text/plain");
  EXPECT_EQ(op->response().text(), "hello");
  EXPECT_EQ(Last().get_header_value("Content-Type"), "application/json");
}

TEST_F(HttpTest, FailuresAreFlaggedAndNeverCrash) {
  const HttpResponse status500 = Fetch(HttpRequest::Get(server.Url("/fail500")));
  EXPECT_FALSE(status500.succeeded());
  EXPECT_TRUE(status500.httpError);
  EXPECT_FALSE(status500.networkError);
  EXPECT_EQ(status500.status, 500);
  EXPECT_EQ(status500.text(), R"({"success":true})");  // the error body is kept for whoever wants it

  const HttpResponse late = Fetch(HttpRequest::Get(server.Url("/slow")).SetTimeout(0.2));
  EXPECT_FALSE(late.succeeded());
  EXPECT_TRUE(late.networkError);
  EXPECT_TRUE(late.timedOut);
  EXPECT_TRUE(late.body.empty());

  // A server that has come and gone leaves a port number on which nothing listens, so connecting
  // is refused at once and does not run into the timeout.
  int closedPort = 0;
  {
    Testing::LoopbackServer gone;
    closedPort = gone.port();
  }
  const HttpResponse refused =
      Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/").SetTimeout(5));
  EXPECT_TRUE(refused.networkError);
  EXPECT_FALSE(refused.timedOut);
  EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpTest, AnEmptyBodyWithASuccessStatusIsASuccessWithEmptyText) {
  const HttpResponse r = Fetch(HttpRequest::Get(server.Url("/empty")));
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.text(), "");
}

TEST_F(HttpTest, FormFieldsArriveIntactAndInOrder) {
  HttpForm form;
  // Each odd character would break a form that is not escaped: & and = split fields, % starts an
  // escape, and + reads back as a space. The last field puts the = in the key.
  form.Add("username", "a&b=c d").Add("password", "100% sûr+€").Add("empty", "").Add("k=ey", "x");
  const HttpResponse r = Fetch(HttpRequest::PostForm(server.Url("/echo"), form).SetTimeout(5));
  ASSERT_TRUE(r.succeeded()) << r.error;
  const httplib::Request req = Last();
  EXPECT_EQ(req.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(req.get_param_value("username"), "a&b=c d");
  EXPECT_EQ(req.get_param_value("password"), "100% sûr+€");
  // get_param_value gives an empty string for a missing field too, so only has_param shows that
  // the empty one was sent.
  EXPECT_TRUE(req.has_param("empty"));
  EXPECT_EQ(req.get_param_value("k=ey"), "x");
  EXPECT_EQ(req.body.find("username="), 0u);
  EXPECT_LT(req.body.find("username="), req.body.find("password="));
  // Spaces must travel as %20; the server would also decode a +, so the raw body is searched.
  EXPECT_NE(req.body.find("%20"), std::string::npos);
}

TEST_F(HttpTest, JsonPostsAndRawPutsCarryTheirBodiesAsGiven) {
  const std::string json = R"({"room":"lobby","name":"Zoë"})";
  const HttpResponse posted = Fetch(HttpRequest::PostJson(server.Url("/echo"), json));
  EXPECT_EQ(posted.text(), json);
  EXPECT_EQ(Last().get_header_value("Content-Type"), "application/json");

  // The zero bytes catch any step that treats the body as a C string, which would end at the first
  // byte, and 255 is not valid UTF-8.
  const Bytes raw = {0, 1, 2, 255, 0, 42};
  const HttpResponse put = Fetch(HttpRequest::Put(server.Url("/echo"), raw, "application/json"));
  EXPECT_EQ(put.body, raw);
  EXPECT_EQ(Last().method, "PUT");
}

TEST_F(HttpTest, PictureDownloadsAreDecodedAndOtherBodiesAreAnError) {
  const HttpResponse picture = Fetch(HttpRequest::GetTexture(server.Url("/picture.png")).SetTimeout(20));
  ASSERT_TRUE(picture.succeeded()) << picture.error;
  ASSERT_TRUE(picture.image);
  EXPECT_EQ(picture.image->width(), 3);
  // The far corner of the 3 by 2 picture, where the largest valid column is 2 and the largest row
  // is 1.
  EXPECT_EQ(picture.image->GetPixel(2, 1), Color::green());

  const HttpResponse text = Fetch(HttpRequest::GetTexture(server.Url("/text")));
  // The transfer itself worked, so networkError stays false; it is the failed decoding that takes
  // away success and fills in error.
  EXPECT_FALSE(text.succeeded());
  EXPECT_FALSE(text.networkError);
  EXPECT_FALSE(text.image);
  EXPECT_FALSE(text.error.empty());
}

TEST_F(HttpTest, UnsafeRequestsAreRefusedWithoutTouchingTheNetwork) {
  struct Case {
    HttpRequest request;
    std::string_view why;
  };
  // The first three are refused for their address. The last has a good address and a header value
  // whose line break would otherwise begin a second header.
  const Case kCases[] = {
      {HttpRequest::Get("http://example.com/qv_api/"), "Plain http"},
      {HttpRequest::Get("ftp://127.0.0.1/file"), "Unsupported"},
      {HttpRequest::Get("not a url"), "Malformed address"},
      {HttpRequest::Get(server.Url("/text")).SetHeader("X-Name", "v\r\nInjected: 1"), "Malformed header"},
  };
  for (const auto& c : kCases) {
    const HttpResponse r = Fetch(c.request);
    EXPECT_TRUE(r.networkError) << c.request.url;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
  }
  // Plain http to this machine is still allowed, so the first refusal above depends on the host
  // and not on the scheme alone.
  EXPECT_TRUE(Fetch(HttpRequest::Get("http://localhost:" + std::to_string(server.port()) + "/text")).succeeded());
}

TEST_F(HttpTest, ABodyOverTheRequestsLimitIsANetworkErrorWithNoBody) {
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    const HttpResponse cut = Fetch(HttpRequest::Get(server.Url(path)).SetMaxBodyBytes(1u << 20));
    EXPECT_TRUE(cut.networkError);
    EXPECT_EQ(cut.error, "Response body too large");
    EXPECT_TRUE(cut.body.empty());
    // The limit is inclusive: a body of exactly 2 MiB passes a limit of 2 MiB.
    const HttpResponse whole = Fetch(HttpRequest::Get(server.Url(path)).SetMaxBodyBytes(2u << 20));
    EXPECT_TRUE(whole.succeeded());
    EXPECT_EQ(whole.body.size(), 2u << 20);
  }
}

TEST_F(HttpTest, NoRequestToThisMachineGoesThroughAProxyFromTheEnvironment) {
  // Atomic because the proxy's handler counts on a server thread.
  std::atomic<int> proxied = 0;
  Testing::LoopbackServer proxy([&](httplib::Server& s) {
    // Runs before any route is looked up, so the proxy answers whatever path it is asked for.
    s.set_pre_routing_handler([&](const httplib::Request&, httplib::Response& res) {
      ++proxied;
      res.set_content("from the proxy", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    });
  });
  const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy.port());
  // Both spellings are set, since programs differ in which they read, and the NO_PROXY variables
  // go because they could exempt these hosts and hide a failure.
  for (const char* variable : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
    setenv(variable, proxyUrl.c_str(), 1);
  unsetenv("NO_PROXY");
  unsetenv("no_proxy");
  int closedPort = 0;
  {
    Testing::LoopbackServer gone;
    closedPort = gone.port();
  }
  const std::string port = ":" + std::to_string(closedPort);
  // Nothing listens on the port, so a direct connection can only fail. A response can therefore
  // only have come through the proxy. The hosts include addresses from the whole 127 range, not
  // just 127.0.0.1.
  for (const std::string host : {"127.0.0.1", "127.0.0.2", "127.255.0.9", "localhost", "[::1]"}) {
    const HttpResponse r = Fetch(HttpRequest::Get("http://" + host + port + "/text").SetTimeout(5));
    EXPECT_TRUE(r.networkError) << host << " answered " << r.text();
  }
  // The environment belongs to the whole process, so the tests that run later would inherit these.
  for (const char* variable : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
    unsetenv(variable);
  EXPECT_EQ(proxied.load(), 0);
}

TEST_F(HttpTest, AbortEndsARequestWithAnError) {
  std::optional<HttpResponse> got;
  auto op = Http::Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& r) { got = r; });
  engine.Step();
  // One step has passed and the route is still asleep, so this ends a request under way. The
  // callback still runs, with the error, during a later step.
  op->Abort();
  ASSERT_TRUE(engine.StepUntilReal([&] { return got.has_value(); }));
  EXPECT_TRUE(got->networkError);
  EXPECT_EQ(got->error, "Request aborted");
}

TEST_F(HttpTest, AWorldResetDropsTheCompletionsOfEarlierRequestsAndFreesThemOnTheMainThread) {
  bool called = false;
  // Set last in the deleter, after freedOn, so whoever sees it true can also read the thread id.
  std::atomic<bool> freed = false;
  std::thread::id freedOn;
  {
    // Stands for whatever a callback captures: app objects that only the main thread may touch.
    std::shared_ptr<int> captured(new int(0), [&](int* p) {
      delete p;
      freedOn = std::this_thread::get_id();
      freed = true;
    });
    // Once the scope closes, the callback held by Http is the last owner, so the deleter runs
    // exactly when that callback is let go.
    Http::Send(HttpRequest::Get(server.Url("/slow")), [&, captured](const HttpResponse&) { called = true; });
  }
  Statics::ResetAll();
  // Longer than the route's 800 ms, so the late answer has time to come in and would be delivered
  // if the reset had not dropped it.
  const auto until = std::chrono::steady_clock::now() + 1200ms;
  while (std::chrono::steady_clock::now() < until) {
    engine.Step();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(Http::InFlight(), 0u);
  ASSERT_TRUE(freed);
  EXPECT_EQ(freedOn, std::this_thread::get_id());
}

TEST_F(HttpTest, ManyRequestsRunAtOnce) {
  int done = 0;
  // The callbacks run on the main thread, so done needs no lock. It grows only on success; one
  // failed request keeps it below 8 and the wait fails.
  for (int i = 0; i < 8; ++i)
    Http::Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& r) { done += r.succeeded(); });
  EXPECT_EQ(Http::InFlight(), 8u);
  ASSERT_TRUE(engine.StepUntilReal([&] { return done == 8; }));
  EXPECT_EQ(Http::InFlight(), 0u);
}

}  // namespace
}  // namespace Engine
