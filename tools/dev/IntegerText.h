#pragma once
// IntegerText: a tester's typed number, read without throwing. The whole text (blanks around it aside) must be
// a decimal integer that fits an int; anything else ("", "12a", "9999999999", "1.5") is no number.
#include <optional>
#include <string_view>

namespace Common::Testing {

std::optional<int> ParseInteger(std::string_view text);

}  // namespace Common::Testing
