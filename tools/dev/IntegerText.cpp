/*
 * Trims the blanks and a leading plus, then lets from_chars read the rest.
 */
#include "tools/dev/IntegerText.h"

#include <charconv>

namespace Common::Testing {

std::optional<int> ParseInteger(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" yields 12 without an error, so the end position must be checked too; 9999999999 fails as
  // out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Common::Testing
