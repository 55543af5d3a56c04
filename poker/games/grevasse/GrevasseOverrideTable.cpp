/*
 * Turns the text of an override table into a sorted vector with one entry a hand ID. The parser
 * calls Reader for each JSON token, and Reader tracks the nesting depth and the last member name
 * to tell which entry and field a value belongs to. Parse then sorts what Reader gathered and
 * drops duplicates. Find relies on that order.
 */
#include "poker/games/grevasse/GrevasseOverrideTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/io/Json.h"

namespace Poker::Grevasse {

namespace {

using Entry = GrevasseOverrideTable::Entry;

int8_t Clamped(double value) {
  // Tested first because clamp passes NaN through and converting it to an integer is undefined.
  // Otherwise 300.7 gives 127 and -1.9 gives -1.
  if (std::isnan(value)) return -1;
  return static_cast<int8_t>(std::clamp(std::trunc(value), -128.0, 127.0));
}

// Streams the text into entries without building a tree. Depth 1 is the table, depth 2 an entry; anything
// deeper is passed over.
class Reader {
 public:
  using json = Engine::JsonValue;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  std::vector<Entry> entries;
  int skipped = 0;
  bool isTable = false;

  bool null() { return Value(); }
  bool boolean(bool value) {
    // The field is checked along with the depth, so a value of the wrong type or in a nested
    // object leaves current_ alone.
    if (InEntryField() && field_ == Field::FlipFound) current_.flipFound = value;
    return Value();
  }
  bool number_integer(number_integer_t value) { return Number(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) { return Number(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) { return Number(value); }
  bool string(string_t&) { return Value(); }
  bool binary(binary_t&) { return Value(); }
  bool start_object(std::size_t) {
    if (depth_ == 0) isTable = true;
    if (depth_ == 1) {
      // idValid_ still speaks for the member name just read. A bad name is counted here, once, and
      // its fields are then ignored.
      if (idValid_) {
        current_ = Entry{.handId = id_, .flipFound = false, .index = -1, .delta = 0};
      } else {
        ++skipped;
      }
    }
    ++depth_;
    return true;
  }
  bool end_object() {
    --depth_;
    // The depth is lowered first, so 1 means an entry has just closed and 0 the table itself.
    // Closing an object nested in an entry gives 2 or more and stores nothing.
    if (depth_ == 1 && idValid_) entries.push_back(current_);
    if (depth_ == 1) idValid_ = false;
    return true;
  }
  bool start_array(std::size_t) {
    if (depth_ == 0) return false;  // a table is an object
    // An array is no entry whatever its name, so it is counted here and the name's validity is not
    // looked at.
    if (depth_ == 1) ++skipped;
    ++depth_;
    return true;
  }
  bool end_array() {
    --depth_;
    if (depth_ == 1) idValid_ = false;
    return true;
  }
  bool key(string_t& name) {
    if (depth_ == 1) {
      int32_t id = -1;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
      // The whole name must be used up: "12x" stops early, an empty name or one too large for
      // int32_t gives an error, and "2598960" is one past the last ID. "007" passes as 7.
      idValid_ = error == std::errc{} && end == name.data() + name.size() && !name.empty() && id >= 0 &&
                 id < GrevasseOverrideTable::kHands;
      id_ = id;
    } else if (depth_ == 2) {
      field_ = name == "flipFound" ? Field::FlipFound
               : name == "index"   ? Field::Index
               : name == "delta"   ? Field::Delta
                                   : Field::Other;
    }
    return true;
  }
  // Returning false ends the parse without an exception, and Parse then gives no table.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  enum class Field { Other, FlipFound, Index, Delta };

  bool InEntryField() const { return depth_ == 2 && idValid_; }
  bool Number(double value) {
    // Both fields are stored in whatever order the members come, and a repeated member overwrites
    // the earlier value.
    if (InEntryField() && field_ == Field::Index) current_.index = Clamped(value);
    if (InEntryField() && field_ == Field::Delta) current_.delta = Clamped(value);
    return Value();
  }
  // A scalar: at depth 0 the text is no table; a scalar member of the table is no entry.
  bool Value() {
    if (depth_ == 0) return false;
    if (depth_ == 1) {
      ++skipped;
      idValid_ = false;
    }
    return true;
  }

  int depth_ = 0;
  bool idValid_ = false;
  int32_t id_ = -1;
  Field field_ = Field::Other;
  Entry current_;
};

}  // namespace

std::optional<GrevasseOverrideTable> GrevasseOverrideTable::Parse(std::string_view text) {
  // The parser would stop at a NUL and read the rest as nothing.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Reader reader;
  const bool parsed = Engine::JsonValue::sax_parse(text.begin(), text.end(), &reader);
  // An empty object passes and gives a table of no entries, which differs from no table.
  if (!parsed || !reader.isTable) return std::nullopt;
  GrevasseOverrideTable table;
  table.skipped_ = reader.skipped;
  table.entries_ = std::move(reader.entries);
  // The last of duplicate IDs holds: a stable sort keeps them in text order, then the last of each run stays.
  std::stable_sort(table.entries_.begin(), table.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.handId < b.handId; });
  auto out = table.entries_.begin();
  for (auto it = table.entries_.begin(); it != table.entries_.end(); ++it) {
    const auto next = std::next(it);
    // Example: IDs 7, 7, 9 skip the first 7, write the second to place 0 and the 9 to place 1, and
    // the erase drops the rest. out never passes it, so no unread entry is overwritten.
    if (next != table.entries_.end() && next->handId == it->handId) continue;
    *out++ = *it;
  }
  table.entries_.erase(out, table.entries_.end());
  table.entries_.shrink_to_fit();
  return table;
}

const GrevasseOverrideTable::Entry* GrevasseOverrideTable::Find(int32_t handId) const {
  // lower_bound gives the first entry not below the ID, which may be a larger one or the end, so
  // both are checked. The pointer is good only while the table is neither changed nor destroyed.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), handId,
                                   [](const Entry& entry, int32_t id) { return entry.handId < id; });
  return at != entries_.end() && at->handId == handId ? &*at : nullptr;
}

}  // namespace Poker::Grevasse
