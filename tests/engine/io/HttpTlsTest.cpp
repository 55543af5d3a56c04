// TLS stays verified: an https server whose certificate no authority signed is refused.

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Http.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SelfSignedCertificate.h"

namespace Engine {
namespace {

TEST(HttpTlsTest, AnUntrustedCertificateIsRefused) {
  Testing::Harness engine;
  ScopedDataFolder scratch;
  const std::string certFile = (scratch.path() / "cert.pem").string();
  const std::string keyFile = (scratch.path() / "key.pem").string();
  ASSERT_TRUE(Testing::WriteSelfSignedCertificate(certFile, keyFile));

  auto tls = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
  // Without this check a server that could not load its certificate would also give a network
  // error, and the test would pass for the wrong reason.
  ASSERT_TRUE(tls->is_valid());
  // Tells a refusal during the handshake from one after it: the handler runs only if the client
  // went on to send its request.
  bool served = false;
  tls->Get("/", [&](const httplib::Request&, httplib::Response& res) {
    served = true;
    res.set_content("should not be read", "text/plain");
  });
  Testing::LoopbackServer server(std::move(tls), "https");

  std::optional<HttpResponse> got;
  Http::Send(HttpRequest::Get(server.Url("/")).SetTimeout(5), [&](const HttpResponse& r) { got = r; });
  const bool finished = engine.StepUntilReal([&] { return got.has_value(); });
  // Stopped before any check, because served is a plain bool that a handler would write on a
  // server thread.
  server.Stop();

  ASSERT_TRUE(finished);
  EXPECT_TRUE(got->networkError);
  EXPECT_TRUE(got->body.empty());
  EXPECT_FALSE(served);
}

}  // namespace
}  // namespace Engine
