#pragma once
// What came back for one request.
//   networkError  no complete answer: refused or failed connection, name lookup, TLS, time-out, abort, an address
//                 the policy refuses, a body over the size limit
//   httpError     an answer with status 400 or above (its body is kept)
//   error         why, for the log; also set alone when the reply could not be processed (a picture that does
//                 not decode: "picture refused: " and Texture2D's reason)
//   redirectLoop  a network error of its own kind: the redirects went past the client's limit (a server that
//                 sends every request round to a sign-in page and back)
// succeeded() is none of these; answered() is a complete answer with a success status, whether or not its body
// could be used. An empty body with a success status is a success with empty text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Texture2D.h"

namespace Engine {

struct HttpResponse {
  long status = 0;
  bool networkError = false;
  bool httpError = false;
  bool timedOut = false;
  bool redirectLoop = false;
  std::string error;
  Bytes body;
  std::vector<HttpHeader> headers;
  std::optional<Texture2D> image;  // decoded, for picture downloads that succeeded

  bool succeeded() const { return !networkError && !httpError && error.empty(); }
  bool answered() const { return !networkError && !httpError; }
  std::string text() const { return TextOf(body); }
  // The first header of that name (without case), if any.
  std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Engine
