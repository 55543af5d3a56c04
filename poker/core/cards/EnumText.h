#pragma once
// Tables indexed by an enumerator's value: the entry of a value, or none for a value outside the table (a cast
// from an integer); and the text of an enumerator, its name or its number in decimal, as the managed runtime
// prints an enumeration.
#include <array>
#include <string>
#include <string_view>

namespace Poker {

template <class T, size_t N>
const T* EntryAt(const std::array<T, N>& table, int value) {
  return value >= 0 && value < static_cast<int>(N) ? &table[static_cast<size_t>(value)] : nullptr;
}

template <size_t N>
std::string NameOrNumber(const std::array<std::string_view, N>& names, int value) {
  const std::string_view* name = EntryAt(names, value);
  return name != nullptr ? std::string(*name) : std::to_string(value);
}

}  // namespace Poker
