#pragma once
// NumberText: reading the backend's numbers that travel as text ("credits", "score", hidden game ids). A text
// that is not wholly a decimal integer in range reads as the fallback, as the backend's own readers do. Lists
// travel joined by a separator ("12|x|40", the stored big hit).
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Core::API {

// The reading into 64 bits, none when the text is not wholly a decimal integer (so a caller can tell a figure
// outside its range from one that is no number at all); ParseIntOr is the same reading kept to an int.
inline std::optional<int64_t> ParseInt64(std::string_view text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  int64_t value = 0;
  const auto [rest, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || rest != end || begin == end) return std::nullopt;
  return value;
}

inline int ParseIntOr(std::string_view text, int fallback = 0) {
  const std::optional<int64_t> value = ParseInt64(text);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(*value);
}

// The pieces between the separators, empty ones included ("a||b" gives "a", "", "b"; "" gives one empty piece).
inline std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace Common::Core::API
