#pragma once
// PayTableEntry: one line of the keno side game's pay table: for a number of hits among the 20 balls, the keno pay
// in credits (for the whole keno bet, not per credit) and the multiplier of every poker hand's winnings (1 leaves
// them alone). Made from the three attribute texts of an `entry` element; Parse answers none unless all three are
// plain decimal integers.
#include <optional>
#include <string_view>

namespace Poker::GlendorKeno {

struct PayTableEntry {
  int hits = 0;
  int pays = 0;
  int multiply = 1;

  // The three texts as decimal integers (an optional '-' and digits, nothing else, within int); none otherwise.
  static std::optional<PayTableEntry> Parse(std::string_view hits, std::string_view pay, std::string_view multiply);
  // One decimal integer text, as above.
  static std::optional<int> ParseInt(std::string_view text);

  bool operator==(const PayTableEntry&) const = default;
};

}  // namespace Poker::GlendorKeno
