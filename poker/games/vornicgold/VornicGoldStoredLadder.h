#pragma once
// VornicGoldStoredLadder: one side category's ladder as the device stores it, the multiplier and the rung in
// decimal joined by a full stop (multiplier 3 on rung 2 is "3.2").
//
// The store is outside input: Read takes exactly two decimal integers around one full stop and refuses anything
// else (nullopt); whether the pair fits the ladder is the ladder's own question. Kept apart from the listener so
// that the fuzz target reads stored text through exactly this code.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Poker::VornicGold {

class VornicGoldStoredLadder {
 public:
  static std::string Write(int multiplier, int rung);
  static std::optional<std::pair<int, int>> Read(std::string_view text);
};

}  // namespace Poker::VornicGold
