#pragma once
// The HTTP client: libcurl's multi interface on one worker thread, completions on the main thread.
//
// - Send returns at once; the callback runs on the main thread at the start of a later frame, exactly once per
//   request (not at all when the world is reset or the client shut down before it finished). Any number of
//   requests may be in flight; callbacks run in the order the requests finish.
// - TLS certificates and host names are always verified. Plain http is refused (a network error) except to a
//   loopback host (127.0.0.0/8, ::1, localhost), which tests use, unless SetPlainHttpAllowed(true).
// - Redirects are followed (at most 10), keeping the request's scheme or going up to https: a plain-http request may
//   be sent on over http or https, an https one over https only, whatever is allowed. A proxy from the
//   environment is used, but never for loopback hosts.
// - Header names and values with line breaks are refused, so outside text can't add headers.
// - Reply bodies over the request's maxBodyBytes (at most kMaxBodyBytes) end the request with a network error,
//   "Response body too large"; nothing of such a body reaches the caller.
// - A statics reset ends every request in flight without callbacks and forbids plain http again.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/io/HttpOperation.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpResponse.h"

namespace Engine {

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  static constexpr size_t kMaxBodyBytes = 64u * 1024 * 1024;

  static std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback done = {});
  // Every request in flight completes with "Request aborted".
  static void AbortAll();
  // Ends every request in flight without callbacks and stops the worker (the app at exit). A later Send starts
  // it again.
  static void Shutdown();
  static size_t InFlight();

  static void SetPlainHttpAllowed(bool allowed);
  static bool PlainHttpAllowed();
  // The hosts to which plain http is always allowed: "localhost", "::1" (bracketed or not) and 127.x.y.z.
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace Engine
