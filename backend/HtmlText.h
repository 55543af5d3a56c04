#pragma once
// HtmlText: the backend writes user names as HTML text ("Jack &amp; Jill", "&#233;"); Decode turns the named
// references the site uses and every numeric one back into UTF-8. An unknown or malformed reference stays as
// it is.
//
// One pass, linear in the text (a reference is looked for only within the few bytes one can span), and a
// result of at most maxCodePoints characters: a longer one keeps maxCodePoints - 1 and ends in "…", and the
// rest of the text is never read. Names shown to players go through DecodeName, so a reply of a 500 KB name
// costs nothing and lays out as one short label.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Common::Core::API {

class HtmlText {
 public:
  // Longer than any name the site lets a player choose.
  static constexpr size_t kShownNameCodePoints = 32;

  HtmlText() = delete;
  static std::string Decode(std::string_view text, size_t maxCodePoints = std::numeric_limits<size_t>::max());
  static std::string DecodeName(std::string_view name) { return Decode(name, kShownNameCodePoints); }
};

}  // namespace Common::Core::API
