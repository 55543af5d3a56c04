#pragma once
// StoredValue: a value a game keeps in the stored settings, read back as the outside input it is (the store can
// be edited, or damaged, or written by an older build).
//
// A stored value a game will not take (text where a number belongs, a number outside what the game writes, a row
// of the wrong length) is refused with one warning that names the reader, the key, the stored value and what the
// game does instead:
//   FennochBonusManager: the stored "fennochMultiplierLeft_F0" = "abc" is not a whole number; the banks start afresh
// so no stored value is ever replaced without a word. A key that is not stored at all is quiet: a game never
// played has nothing stored. Numbers that do not fit their kind never get this far: the store itself drops them
// with a warning when it opens (Prefs).
//
// Main thread only, like the store.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class StoredValue {
 public:
  // The int stored under key; nullopt quietly when the key is absent, nullopt with a warning when it holds
  // anything but an int.
  static std::optional<int> Int(std::string_view reader, std::string_view key, std::string_view instead);
  // The text stored under key; nullopt quietly when the key is absent, nullopt with a warning when it holds a
  // number.
  static std::optional<std::string> Text(std::string_view reader, std::string_view key, std::string_view instead);
  // The one warning, for a refusal the reader decides itself: <reader>: the stored "<key>" = <value> is <why>;
  // <instead>, the stored value as it reads (text quoted and bounded).
  static void Refuse(std::string_view reader, std::string_view key, std::string_view why, std::string_view instead);
  // The stored value as a log line shows it: an int or float in decimal, text quoted; "nothing" when absent.
  static std::string Describe(std::string_view key);
};

}  // namespace Engine
