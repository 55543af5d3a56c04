/*
 * Turns a row of multipliers into slash-joined text and back, refusing the whole text at its first
 * bad part.
 */
#include "poker/games/astravel/AstravelSavedRow.h"

#include <algorithm>
#include <charconv>

namespace Poker::Astravel {

std::string AstravelSavedRow::Write(std::span<const int> row) {
  std::string text;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) text += "/";
    text += std::to_string(row[i]);
  }
  return text;
}

std::vector<int> AstravelSavedRow::Read(std::string_view text, std::span<const int32_t> values) {
  std::vector<int> row;
  size_t start = 0;
  while (true) {
    // Without a further slash find gives npos, which min cuts to the text's length.
    const size_t end = std::min(text.find('/', start), text.size());
    int v = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // "3x" fails because parsing stops before the x; "1/" and an empty text fail on an empty part.
    if (first == last || ec != std::errc{} || ptr != last || std::find(values.begin(), values.end(), v) == values.end())
      return {};
    row.push_back(v);
    if (end == text.size()) break;
    start = end + 1;
  }
  return row;
}

}  // namespace Poker::Astravel
