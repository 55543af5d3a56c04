#pragma once
// GrevasseOverrideTable: a card-turn override table read into a compact lookup. The text is one JSON object whose
// member names are decimal hand IDs ("123456") and whose values are {"flipFound": bool, "index": n, "delta": n}.
//
// Why: a family's table may hold a few hundred thousand entries; a JSON tree of them costs tens of megabytes and a
// lookup by text key allocates. The text is read once with a streaming parser into entries sorted by hand ID.
// Layout: 8 bytes an entry (the ID, then the flag, the index and the delta as bytes); Find is a binary search
// that allocates nothing.
//
// Reading rules: "index" and "delta" are numbers truncated to integers, read only when "flipFound" is true; a
// member whose name is not a whole number in 0 .. 2,598,959, or whose value is not an object, is skipped (counted
// in Skipped()); the last of duplicate IDs holds. Text that is not a JSON object gives no table.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Poker::Grevasse {

class GrevasseOverrideTable {
 public:
  static constexpr int32_t kHands = 2'598'960;

  struct Entry {
    int32_t handId = 0;
    bool flipFound = false;
    int8_t index = 0;  // position in the hand sorted by evaluation code; clamped to -128..127 when read
    int8_t delta = 0;  // +1 one rank up, -1 one rank down
  };

  static std::optional<GrevasseOverrideTable> Parse(std::string_view text);

  // The entry of the hand ID, nullptr when the table has none.
  const Entry* Find(int32_t handId) const;
  size_t Size() const { return entries_.size(); }
  int Skipped() const { return skipped_; }

 private:
  std::vector<Entry> entries_;
  int skipped_ = 0;
};

}  // namespace Poker::Grevasse
