/*
 * Copies the text byte by byte, swapping angle brackets; UTF-8 stays intact because its multi-byte
 * sequences never contain ASCII bytes.
 */
#include "hub/accounts/RichTextEscape.h"

namespace Common::Mother {

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      out += "\xE2\x80\xB9";  // U+2039
    } else if (c == '>') {
      out += "\xE2\x80\xBA";  // U+203A
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace Common::Mother
