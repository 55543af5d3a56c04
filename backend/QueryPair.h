#pragma once
// One "&key=value" pair of a backend address. Texts are percent-encoded (UrlEncoding: everything but letters,
// digits and "-_.~"), numbers are written in decimal without grouping, as the backend reads them.
#include <cstdint>
#include <string>
#include <string_view>

namespace Common::Core::API {

class QueryPair {
 public:
  QueryPair(std::string_view key, std::string_view text);
  QueryPair(std::string_view key, const char* text) : QueryPair(key, std::string_view(text)) {}
  QueryPair(std::string_view key, const std::string& text) : QueryPair(key, std::string_view(text)) {}
  QueryPair(std::string_view key, int64_t number);
  QueryPair(std::string_view key, int number) : QueryPair(key, static_cast<int64_t>(number)) {}
  // The backend has no spelling for a bool in a query; say what to send.
  QueryPair(std::string_view key, bool) = delete;

  // "&key=value", both encoded.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace Common::Core::API
