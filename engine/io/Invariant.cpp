/*
 * Turns numbers into text and back without consulting the machine's locale, on top of
 * std::to_chars and std::from_chars. The formatters for doubles share Formatted, which settles
 * non-finite values, rounds as decimal text, then derives sign and grouping from the rounded
 * digits. The parsers trim blanks, drop a plus and insist that from_chars consumes all the rest.
 * FormatTexts stands apart as a single left-to-right pass over a pattern.
 */
#include "engine/io/Invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

constexpr int kMaxDecimals = 15;

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The digits of |value| rounded half away from zero to `decimals` places, as "1234.50" (no sign, no groups).
std::string RoundedMagnitude(double value, int decimals) {
  // Thirty extra digits carry the exact expansion far enough to tell a true tie from a near one.
  const int precision = decimals + 30;
  // A double has at most 309 digits before the point, so 400 plus the decimals is room enough for
  // to_chars.
  std::string digits(400 + static_cast<size_t>(precision), '\0');
  auto result = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                              std::chars_format::fixed, precision);
  digits.resize(static_cast<size_t>(result.ptr - digits.data()));
  const size_t point = digits.find('.');
  // The first dropped digit decides. 2.5 to 0 places has a 5 there and gives "3"; 1.005 to 2
  // places is really 1.00499..., has a 4 there and stays "1.00".
  const bool roundUp = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
  // With no decimals the point is cut off too, leaving "2" and not "2.".
  digits.resize(decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    // Carries leftwards, stepping over the point. 9.99 to one place is cut to "9.9", both nines
    // turn to 0, the loop runs off the front and the inserted 1 gives "10.0".
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '.') continue;
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  return digits;
}

bool IsZero(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
}

// "1234567.89" -> "1,234,567.89"
std::string Grouped(std::string_view digits) {
  // Text without a point gives npos; min turns that into the length, so the last append adds
  // nothing.
  const size_t point = std::min(digits.find('.'), digits.size());
  std::string out;
  for (size_t i = 0; i < point; ++i) {
    // Counts back from the point: with seven whole digits the commas go before indexes 1 and 4.
    // Without i > 0, "123" would become ",123".
    if (i > 0 && (point - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  out.append(digits.substr(point));
  return out;
}

std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

enum class Groups { Thousands, None };

// The sign (only when something non-zero is left after rounding), the symbol, then the rounded digits.
std::string Formatted(double value, int decimals, Groups groups, std::string_view symbol = {}) {
  // Must come before the rounding: to_chars writes "inf" or "nan" without a point, and
  // RoundedMagnitude indexes from the point it finds.
  if (auto text = NonFinite(value)) return *text;
  const std::string digits = RoundedMagnitude(value, std::clamp(decimals, 0, kMaxDecimals));
  // Judged on the rounded text: -0.004 at two places is "0.00" and gets no minus, -0.005 is "0.01"
  // and keeps it.
  const bool negative = value < 0 && !IsZero(digits);
  return (negative ? "-" : "") + std::string(symbol) + (groups == Groups::Thousands ? Grouped(digits) : digits);
}

// Removes one leading "+"; false when what follows can't start a number (another sign, nothing).
bool DropPlus(std::string_view& text) {
  // from_chars accepts a minus but no plus, so the plus is stripped here. Without the check on
  // what follows it, "+-5" would be read as -5.
  if (text.empty() || text.front() != '+') return !text.empty();
  text.remove_prefix(1);
  return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

template <class T>
std::optional<T> ParseIntegral(std::string_view text) {
  text = Trim(text);
  if (!DropPlus(text)) return std::nullopt;
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end means trailing junk, as in "12a" or "1.5"; a number too large for T
  // is reported through ec.
  if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The argument number inside a placeholder's braces: digits only, no blanks or sign.
std::optional<size_t> PlaceholderIndex(std::string_view inside) {
  size_t index = 0;
  auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
  // "{0:N2}" stops at the colon and "{}" has no digits, so neither counts as a placeholder.
  if (ec != std::errc{} || ptr != inside.data() + inside.size()) return std::nullopt;
  return index;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  text = Trim(text);
  if (!DropPlus(text)) return std::nullopt;
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string Invariant::Number(double value, int decimals) { return Formatted(value, decimals, Groups::Thousands); }

std::string Invariant::Number(int64_t value) {
  // Through the unsigned magnitude: the most negative value has no positive twin.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return (value < 0 ? "-" : "") + Grouped(std::to_string(magnitude));
}

std::string Invariant::Currency(double value, int decimals) {
  return Formatted(value, decimals, Groups::Thousands, "$");
}

std::string Invariant::Fixed(double value, int decimals) { return Formatted(value, decimals, Groups::None); }

std::optional<int> Invariant::ParseInt(std::string_view text) { return ParseIntegral<int>(text); }
std::optional<int64_t> Invariant::ParseLong(std::string_view text) { return ParseIntegral<int64_t>(text); }
std::optional<float> Invariant::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> Invariant::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::string Invariant::FormatTexts(std::string_view pattern, const std::vector<std::string>& texts) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Tested before placeholders, so "{{0}}" becomes "{0}" and is never filled in.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      const size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        // When this fails, only the brace is copied below and scanning resumes right behind it.
        if (auto index = PlaceholderIndex(pattern.substr(i + 1, close - i - 1)); index && *index < texts.size()) {
          out.append(texts[*index]);
          // Continues after the closing brace, so braces inside an inserted text are not expanded
          // in turn.
          i = close;
          continue;
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace Engine
