#pragma once
// One row of a bus vocabulary and the lookups over a vocabulary table. The tables are sorted by value, so a
// lookup is a binary search that also runs at compile time (the typed front ends read argument kinds with it).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Str.h"
#include "foundation/MessageArgument.h"

namespace Common::Core {

// One member of a vocabulary: its value, its name as the error texts print it, and its argument kind.
template <class Key>
struct MessageInfo {
  Key type;
  std::string_view name;
  MessageArgument argument;
};

// The row of a member, or N for a value that is not a member. (An index rather than a pointer: comparing
// addresses is not a constant expression under the sanitizers.)
template <class Key, size_t N>
constexpr size_t FindMessageRow(const std::array<MessageInfo<Key>, N>& table, Key key) {
  size_t low = 0;
  size_t high = N;
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (table[mid].type == key) return mid;
    if (table[mid].type < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return N;
}

template <class Key, size_t N>
constexpr bool IsSortedWithoutRepeats(const std::array<MessageInfo<Key>, N>& table) {
  for (size_t i = 1; i < N; ++i) {
    if (!(table[i - 1].type < table[i].type)) return false;
  }
  return true;
}

// The member's name, or its number for a value that is not a member (a cast from an integer).
template <class Key, size_t N>
std::string MessageNameOf(const std::array<MessageInfo<Key>, N>& table, Key key) {
  const size_t row = FindMessageRow(table, key);
  if (row < N) return std::string(table[row].name);
  return Engine::Str(static_cast<std::underlying_type_t<Key>>(key));
}

template <class Key, size_t N>
constexpr MessageArgument MessageArgumentOf(const std::array<MessageInfo<Key>, N>& table, Key key) {
  const size_t row = FindMessageRow(table, key);
  return row < N ? table[row].argument : MessageArgument::NotInUse;
}

}  // namespace Common::Core
