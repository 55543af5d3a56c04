/*
 * Pins how numbers are written as text, how text is read back as numbers, and how placeholders are
 * filled, with exact expected strings that use a comma for thousands and a point for decimals.
 */
#include "engine/io/Invariant.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(InvariantTest, NumbersAreGroupedAndRoundedHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    std::string_view number, currency, fixed;
  };
  // 0.125 is an exact tie and goes to 0.13, where rounding half to even would give 0.12. -0.001
  // rounds to zero and loses its minus sign.
  constexpr Case kCases[] = {
      {0, 0, "0", "$0", "0"},
      {1234567, 0, "1,234,567", "$1,234,567", "1234567"},
      {2.5, 0, "3", "$3", "3"},
      {-2.5, 0, "-3", "-$3", "-3"},
      {999.995, 2, "1,000.00", "$1,000.00", "1000.00"},  // stored a hair above the tie
      {2.675, 2, "2.67", "$2.67", "2.67"},               // stored a hair below: 2.67499...
      {0.125, 2, "0.13", "$0.13", "0.13"},
      {1234.5, 2, "1,234.50", "$1,234.50", "1234.50"},
      {-0.001, 2, "0.00", "$0.00", "0.00"},
      {-1234.567, 2, "-1,234.57", "-$1,234.57", "-1234.57"},
      {100, 1, "100.0", "$100.0", "100.0"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Invariant::Number(c.value, c.decimals), c.number) << c.value;
    EXPECT_EQ(Invariant::Currency(c.value, c.decimals), c.currency) << c.value;
    EXPECT_EQ(Invariant::Fixed(c.value, c.decimals), c.fixed) << c.value;
  }
  EXPECT_EQ(Invariant::N0(1000), "1,000");
  // Written as a subtraction because the positive literal does not fit int64_t. For the same
  // reason a formatter cannot simply negate this value to get its digits.
  EXPECT_EQ(Invariant::N0(int64_t{-9223372036854775807 - 1}), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Invariant::N0(999.5), "1,000");
  EXPECT_EQ(Invariant::Currency(12.3), "$12.30");
  EXPECT_EQ(Invariant::N0(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(Invariant::N0(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(InvariantTest, ParsingAcceptsOnlyWholeInvariantNumbers) {
  EXPECT_EQ(Invariant::ParseInt(" 42 "), 42);
  EXPECT_EQ(Invariant::ParseInt("+7"), 7);
  EXPECT_EQ(Invariant::ParseInt("-2147483648"), INT32_MIN);
  // 2147483648 is one past the int limit; it is refused, not wrapped or clamped. Spaces may
  // surround a number but not split its sign from its digits.
  for (const char* bad : {"", " ", "2147483648", "12abc", "1,000", "1.5", "+-1", "- 1", "0x10"})
    EXPECT_EQ(Invariant::ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(Invariant::ParseLong("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(Invariant::ParseDouble("1.5e3"), 1500.0);
  EXPECT_EQ(Invariant::ParseFloat("-0.25"), -0.25f);
  for (const char* bad : {"1,5", "nan", "inf", "1e999", "1.5.2", "."})
    EXPECT_EQ(Invariant::ParseDouble(bad), std::nullopt) << bad;
}

TEST(InvariantTest, FormatFillsNumberedPlaceholders) {
  EXPECT_EQ(Invariant::Format("Create {0} notifications", 3), "Create 3 notifications");
  EXPECT_EQ(Invariant::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
  // Doubled braces stand for single ones, while {2} has no argument to match and stays as written,
  // like {x} and the lone brace.
  EXPECT_EQ(Invariant::Format("{{0}} {2} {x} {", 1), "{0} {2} {x} {");
  EXPECT_EQ(Invariant::Format("{+0} { 0} {0 } {-1}", 1), "{+0} { 0} {0 } {-1}");  // digits only make a placeholder
  EXPECT_EQ(Invariant::Format("Data available? {0}", false), "Data available? False");
}

}  // namespace
}  // namespace Engine
