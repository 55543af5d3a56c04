#pragma once
// The text of an enumerator from a table of names by value: its name, or its number in decimal for a value outside
// the table, as the managed runtime prints an enumeration.
#include <array>
#include <string>
#include <string_view>

namespace Poker {

template <size_t N>
std::string NameOrNumber(const std::array<std::string_view, N>& names, int value) {
  if (value >= 0 && value < static_cast<int>(N)) return std::string(names[static_cast<size_t>(value)]);
  return std::to_string(value);
}

}  // namespace Poker
