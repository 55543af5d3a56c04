#pragma once
// Numbers as the invariant culture (en-US for currency) writes and reads them, whatever the machine's locale:
//   Number(1234567.891, 2) "1,234,567.89"   the "N2" format; N0(v) is Number(v, 0)
//   Currency(1234.5)       "$1,234.50"      the en-US "c2" format; negatives "-$1,234.50"
//   Fixed(3.14159, 2)      "3.14"           the "F2" format
// Rounding is half away from zero, as the managed formatter rounds ("N0" of 2.5 is "3"); a value that rounds to
// zero prints without a sign. Non-finite values print as "NaN", "Infinity" and "-Infinity". At most 15 decimals.
//
// Parsing accepts surrounding blanks and a leading sign; ParseInt/ParseLong take digits only, ParseFloat and
// ParseDouble a decimal point and an exponent, no group separators. Overflow, trailing junk and non-finite
// results give nullopt.
//
// Format("Create {0} notifications", 3) fills numbered placeholders with Str's text of each argument; "{{" and
// "}}" are literal braces; a placeholder without an argument stays as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Str.h"

namespace Engine {

class Invariant {
 public:
  static std::string Number(double value, int decimals);
  static std::string Number(int64_t value);
  static std::string N0(double value) { return Number(value, 0); }
  static std::string N0(int64_t value) { return Number(value); }
  static std::string N0(int value) { return Number(static_cast<int64_t>(value)); }
  static std::string Currency(double value, int decimals = 2);
  static std::string Fixed(double value, int decimals);

  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseLong(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

  template <class... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    return FormatTexts(pattern, {Str(args)...});
  }
  static std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& texts);
};

}  // namespace Engine
