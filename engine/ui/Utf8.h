#pragma once
// UTF-8 code points, as text layout and input fields count and cut them (never inside a character), and the
// check of text that must be well-formed (what the app writes for other programs to read).
#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

class Utf8 {
 public:
  // A byte inside a code point (10xxxxxx), never the start of one.
  static constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
  // Bytes of the code point that starts with this byte (1 for a stray continuation byte).
  static constexpr size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
  }
  static constexpr size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += CodePointLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
  }

  struct CodePoint {
    char32_t value;
    size_t length;  // bytes
  };
  // The code point that starts at s[i] when the bytes there are well-formed UTF-8 (the shortest form, no
  // surrogate, at most U+10FFFF); nullopt for anything else, a cut sequence at the end included.
  static std::optional<CodePoint> Read(std::string_view s, size_t i);
  // What stands in for an ill-formed byte.
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
};

}  // namespace Engine
