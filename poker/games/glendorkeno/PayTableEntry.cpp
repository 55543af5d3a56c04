/*
 * Turns attribute texts into numbers and refuses an entry as a whole if one of them fails.
 */
#include "poker/games/glendorkeno/PayTableEntry.h"

#include <charconv>

namespace Poker::GlendorKeno {

std::optional<int> PayTableEntry::ParseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" fails on stop, while "+5", "
  // 5" and too large a number fail on error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<PayTableEntry> PayTableEntry::Parse(std::string_view hits, std::string_view pay, std::string_view multiply) {
  const std::optional<int> h = ParseInt(hits), p = ParseInt(pay), m = ParseInt(multiply);
  if (!h || !p || !m) return std::nullopt;
  return PayTableEntry{*h, *p, *m};
}

}  // namespace Poker::GlendorKeno
