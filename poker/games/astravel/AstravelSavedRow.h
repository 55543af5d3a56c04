#pragma once
// AstravelSavedRow: the row of hand multipliers as the device stores it, one value per slot joined by "/"
// ("1/3/1/1/8").
//
// The store is outside input: Read takes the text only whole, every part a decimal integer that is 1 or a value
// of the game's table, and answers an empty row for anything else. Kept apart from the game's feature so that the
// fuzz target reads stored text through exactly this code.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Poker::Astravel {

class AstravelSavedRow {
 public:
  static std::string Write(std::span<const int> row);
  // `values`: the multipliers the table awards, 1 among them.
  static std::vector<int> Read(std::string_view text, std::span<const int32_t> values);
};

}  // namespace Poker::Astravel
