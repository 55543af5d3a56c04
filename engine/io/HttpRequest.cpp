/*
 * Builds HttpRequest values and compares header names. The factories with a body share WithBody,
 * the others start from Get; the setters return the request itself so calls can be chained.
 */
#include "engine/io/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine {

// The size test must come first: this form of std::equal reads as many characters of b as a has.
// The casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
bool HeaderNamesEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

namespace {

HttpRequest WithBody(HttpMethod method, std::string url, Bytes body, std::string_view contentType) {
  HttpRequest r;
  r.method = method;
  r.url = std::move(url);
  r.body = std::move(body);
  r.SetHeader("Content-Type", contentType);
  return r;
}
}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::GetTexture(std::string url) {
  HttpRequest r = Get(std::move(url));
  r.decodeImage = true;
  return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpForm& form) {
  return WithBody(HttpMethod::Post, std::move(url), ToBytes(form.Encode()), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostJson(std::string url, std::string_view json) {
  return WithBody(HttpMethod::Post, std::move(url), ToBytes(json), "application/json");
}

HttpRequest HttpRequest::Post(std::string url, Bytes body, std::string_view contentType) {
  return WithBody(HttpMethod::Post, std::move(url), std::move(body), contentType);
}

HttpRequest HttpRequest::Put(std::string url, Bytes body, std::string_view contentType) {
  return WithBody(HttpMethod::Put, std::move(url), std::move(body), contentType);
}

HttpRequest HttpRequest::Delete(std::string url) {
  HttpRequest r = Get(std::move(url));
  r.method = HttpMethod::Delete;
  return r;
}

// A replaced header keeps its place and its first spelling: setting "content-type" after PostJson
// changes the value under "Content-Type" and adds no second entry.
HttpRequest& HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  auto it = std::find_if(headers.begin(), headers.end(), [&](const HttpHeader& h) { return HeaderNamesEqual(h.name, name); });
  if (it != headers.end())
    it->value = std::string(value);
  else
    headers.push_back({std::string(name), std::string(value)});
  return *this;
}

HttpRequest& HttpRequest::SetTimeout(double seconds) {
  // Negative values become 0, which means no time-out; so does NaN, because std::max keeps its
  // first argument when the comparison is false.
  timeoutSeconds = std::max(0.0, seconds);
  return *this;
}

HttpRequest& HttpRequest::SetMaxBodyBytes(size_t bytes) {
  maxBodyBytes = bytes;
  return *this;
}

}  // namespace Engine
