#include "poker/trainer/returns/PaytableReturns.h"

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

std::optional<double> PaytableReturns::Percentage(Common::Core::Game game, Poker::GameFamily family) {
  for (const GameEntry& entry : GameTable())
    if (entry.game == game && entry.family == family) return entry.percentage;
  return Percentage(family);
}

std::string PaytableReturns::PercentageText(Common::Core::Game game, Poker::GameFamily family) {
  for (const GameEntry& entry : GameTable()) {
    if (entry.game != game || entry.family != family) continue;
    // A measured figure is good to a few tenths: two decimals say no more than it knows.
    std::string text = PercentageText(entry.percentage);
    return text.substr(0, text.size() - 2);
  }
  return PercentageText(family);
}

std::uint64_t PaytableReturns::RowsFingerprint(const std::vector<Poker::PaytableValue>& rows) {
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
  const long long whole = (units < 0 ? -units : units) / 10000, fraction = (units < 0 ? -units : units) % 10000;
  std::string text = (units < 0 ? "-" : "") + std::to_string(whole) + ".";
  const std::string digits = std::to_string(fraction);
  text.append(4 - digits.size(), '0');
  return text + digits;
}

}  // namespace Common::Stoplight
