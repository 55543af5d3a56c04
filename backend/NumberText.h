#pragma once
// NumberText: reading the backend's numbers that travel as text ("credits", "score", hidden game ids). A text
// that is not wholly a decimal integer in range reads as the fallback, as the backend's own readers do.
#include <charconv>
#include <string_view>

namespace Common::Core::API {

inline int ParseIntOr(std::string_view text, int fallback = 0) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  const auto [rest, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || rest != end || begin == end) return fallback;
  return value;
}

}  // namespace Common::Core::API
