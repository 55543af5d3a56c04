#pragma once
// One HTTP request as the app builds it: method, address, headers, body, time-out, and whether the reply is a
// picture to decode. Send it with Http::Send.
//
//   Http::Send(HttpRequest::PostForm(url, form).SetTimeout(5), [](const HttpResponse& r) { ... });
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/HttpForm.h"

namespace Engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpHeader {
  std::string name;
  std::string value;
};

// Header names compare without case.
bool HeaderNamesEqual(std::string_view a, std::string_view b);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;
  Bytes body;
  double timeoutSeconds = 0;  // the whole request, connection included; 0 for none
  bool decodeImage = false;   // decode the reply body into HttpResponse::image
  // Replies longer than this end the request with a network error before any of the body reaches the caller;
  // 0 for the client's own limit (Http::kMaxBodyBytes), which is also the most any request may set.
  size_t maxBodyBytes = 0;

  static HttpRequest Get(std::string url);
  // A picture download: the body is decoded (JPEG, PNG) off the main thread.
  static HttpRequest GetTexture(std::string url);
  static HttpRequest PostForm(std::string url, const HttpForm& form);
  // The JSON text as it is, with "Content-Type: application/json".
  static HttpRequest PostJson(std::string url, std::string_view json);
  static HttpRequest Post(std::string url, Bytes body, std::string_view contentType);
  static HttpRequest Put(std::string url, Bytes body, std::string_view contentType = "application/octet-stream");
  static HttpRequest Delete(std::string url);

  // Replaces a header of the same name (names compare without case).
  HttpRequest& SetHeader(std::string_view name, std::string_view value);
  HttpRequest& SetTimeout(double seconds);
  HttpRequest& SetMaxBodyBytes(size_t bytes);
};

}  // namespace Engine
