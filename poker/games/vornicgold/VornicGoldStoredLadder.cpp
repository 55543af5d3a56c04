/*
 * Turns a pair of ints into text and back. The two methods share no state, and Read returns what
 * Write produced unchanged, negative numbers included.
 */
#include "poker/games/vornicgold/VornicGoldStoredLadder.h"

#include <charconv>

namespace Poker::VornicGold {

std::string VornicGoldStoredLadder::Write(int multiplier, int rung) {
  return std::to_string(multiplier) + "." + std::to_string(rung);
}

std::optional<std::pair<int, int>> VornicGoldStoredLadder::Read(std::string_view text) {
  const size_t stop = text.find('.');
  if (stop == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view part) -> std::optional<int> {
    int parsed = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parsed);
    // from_chars stops at the first character that does not belong to the number, so the end check
    // refuses trailing text: "3.2.1" splits into "3" and "2.1" and fails.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return parsed;
  };
  const auto mult = number(text.substr(0, stop));
  const auto rung = number(text.substr(stop + 1));
  if (!mult || !rung) return std::nullopt;
  return std::pair{*mult, *rung};
}

}  // namespace Poker::VornicGold
