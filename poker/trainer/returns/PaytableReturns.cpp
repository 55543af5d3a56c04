/*
 * Looks up optimal-play returns in two constant tables, one by family and one by game, and turns
 * them into text, with fingerprints to tell when a stored row no longer matches its source. A game
 * lookup tries the game's own rows first and falls back to the family's figure only for a game
 * that has no rows at all. The text functions end in the one that formats a plain number, so the
 * rounding is done in one place.
 */
#include "poker/trainer/returns/PaytableReturns.h"

#include <cctype>
#include <cmath>

namespace Common::Stoplight {

std::optional<double> PaytableReturns::Percentage(Poker::GameFamily family) {
  for (const Entry& entry : Table())
    if (entry.family == family) return entry.percentage;
  return std::nullopt;
}

std::string PaytableReturns::PercentageText(Poker::GameFamily family) {
  const std::optional<double> percentage = Percentage(family);
  return percentage ? PercentageText(*percentage) : std::string();
}

const PaytableReturns::GameEntry* PaytableReturns::GameRow(Common::Core::Game game, Poker::GameFamily family, int hands) {
  const GameEntry* everyCount = nullptr;
  for (const GameEntry& entry : GameTable()) {
    if (entry.game != game || entry.family != family) continue;
    // The row for every count is only remembered, since a row for the exact count may still
    // follow. With rows for 0 and 5 hands, a request for 5 gets the second and a request for 10
    // the first.
    if (entry.hands == 0) everyCount = &entry;
    else if (entry.hands == hands) return &entry;
  }
  return everyCount;
}

bool PaytableReturns::HasGameRows(Common::Core::Game game) {
  for (const GameEntry& entry : GameTable())
    if (entry.game == game) return true;
  return false;
}

std::optional<double> PaytableReturns::Percentage(Common::Core::Game game, Poker::GameFamily family, int hands) {
  if (const GameEntry* entry = GameRow(game, family, hands)) return entry->percentage;
  if (HasGameRows(game)) return std::nullopt;
  return Percentage(family);
}

std::string PaytableReturns::PercentageText(Common::Core::Game game, Poker::GameFamily family, int hands) {
  if (const GameEntry* entry = GameRow(game, family, hands)) {
    // A measured figure is good to a few tenths: two decimals say no more than it knows. An exact one keeps them
    // all where it is the plain table's.
    if (entry->figure == Figure::Plain) return PercentageText(entry->percentage);
    std::string text = PercentageText(entry->percentage);
    // The last two decimals are cut off, not rounded: 95.4678 gives "95.46". The text has at least
    // six characters ("0.0000"), so the length cannot run below zero.
    return text.substr(0, text.size() - 2);
  }
  if (HasGameRows(game)) return {};
  return PercentageText(family);
}

namespace {

// FNV-1a over bytes.
struct Fnv {
  std::uint64_t hash = 14695981039346656037ull;
  void Byte(unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  // Feeds eight bytes, lowest first, by shifting, so the hash does not depend on the machine's
  // byte order.
  void Number(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) Byte(static_cast<unsigned char>(value >> (8 * byte)));
  }
};

}  // namespace

// Order counts: the same row fingerprints in another order give another result.
std::uint64_t PaytableReturns::GameFingerprint(const std::vector<std::uint64_t>& rows, std::uint64_t code) {
  Fnv fnv;
  for (const std::uint64_t row : rows) fnv.Number(static_cast<std::int64_t>(row));
  fnv.Number(static_cast<std::int64_t>(code));
  return fnv.hash;
}

std::uint64_t PaytableReturns::CodeFingerprint(std::string_view text) {
  // The code alone: comments and spacing change no value (string and character literals are kept whole, so a
  // "//" inside one is no comment; a quote after a digit separates digits, 5'000).
  Fnv fnv;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t close = text.find("*/", i + 2);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
      fnv.Byte(static_cast<unsigned char>(c));
      for (++i; i < text.size() && text[i] != c; ++i) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal.
        if (text[i] == '\\' && i + 1 < text.size()) fnv.Byte(static_cast<unsigned char>(text[i++]));
        fnv.Byte(static_cast<unsigned char>(text[i]));
      }
      fnv.Byte(static_cast<unsigned char>(c));
    } else if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
      fnv.Byte(static_cast<unsigned char>(c));
    }
  }
  return fnv.hash;
}

std::uint64_t PaytableReturns::RowsFingerprint(const std::vector<Poker::PaytableValue>& rows) {
  // The same start, multiplier and byte order as Fnv. Each row adds four numbers, 32 bytes;
  // changing the fields or their order would make the fingerprints stored in the table mismatch.
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
      hash *= 1099511628211ull;
    }
  };
  for (const Poker::PaytableValue& row : rows) {
    add(static_cast<std::int64_t>(row.eval));
    add(row.betFactor);
    add(row.maxBonus);
    add(row.maxBonusOnBonusBetOnly);
  }
  return hash;
}

std::string PaytableReturns::PercentageText(double percentage) {
  // Ten-thousandths, rounded half to even, then written out by hand so that no formatting rounds twice.
  const long long units = static_cast<long long>(std::nearbyint(percentage * 10000));
  // The sign comes off before the split, because a whole part of 0 could not carry it: -0.5 gives
  // units -5000, then 0 and 5000, and the text "-0.5000".
  const long long whole = (units < 0 ? -units : units) / 10000, fraction = (units < 0 ? -units : units) % 10000;
  std::string text = (units < 0 ? "-" : "") + std::to_string(whole) + ".";
  const std::string digits = std::to_string(fraction);
  // Restores leading zeros: 99.0039 leaves the fraction 39, which is padded to "0039". The
  // fraction is below 10000, so the count of zeros is never negative.
  text.append(4 - digits.size(), '0');
  return text + digits;
}

}  // namespace Common::Stoplight
