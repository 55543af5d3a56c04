#pragma once
// EscapeRichText: a player's own text (a nickname, a name) put into a rich-text label must not open or close a
// tag, so its angle brackets become the single angle quotation marks that look like them (the engine's rich
// text has no escape of its own).
#include <string>
#include <string_view>

namespace Common::Mother {

std::string EscapeRichText(std::string_view text);

}  // namespace Common::Mother
