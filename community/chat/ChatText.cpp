/*
 * Turns backslash-escaped text into UTF-8 in one pass from left to right. Unescape copies plain
 * characters and hands each backslash to Decode, which appends what the sequence stands for and
 * answers how far to move on. An answer of 0 comes with nothing appended, so the backslash is
 * copied and the characters after it are read as plain text. The output is not scanned again, so a
 * decoded backslash can't start another escape.
 */
#include "community/chat/ChatText.h"

#include <optional>

namespace UpdatedChat {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of `digits` hex digits at text[at], or nothing.
std::optional<unsigned> HexAt(std::string_view text, size_t at, size_t digits) {
  // The whole run of digits must fit: for "\x4", at is 2 and 2 + 2 exceeds the size 3, so nothing
  // is decoded.
  if (at + digits > text.size()) return std::nullopt;
  unsigned value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int h = Hex(text[at + i]);
    if (h < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(h);
  }
  return value;
}

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For example 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsHighSurrogate(unsigned u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes the sequence starting at text[at] == '\\' into out; answers how many characters it took (0: not
// decodable, the caller keeps the backslash as it is).
size_t Decode(std::string_view text, size_t at, std::string& out) {
  if (at + 1 >= text.size()) return 0;
  const char c = text[at + 1];
  switch (c) {
    case 'n': out += '\n'; return 2;
    case 't': out += '\t'; return 2;
    case 'r': out += '\r'; return 2;
    case 'f': out += '\f'; return 2;
    case 'v': out += '\v'; return 2;
    case 'a': out += '\a'; return 2;
    case 'e': out += '\x1b'; return 2;
    case 'x': {
      auto value = HexAt(text, at + 2, 2);
      if (!value) return 0;
      // The two digits name a code point, not a raw byte: "\xE9" becomes the two bytes C3 A9.
      AppendUtf8(out, *value);
      return 4;
    }
    case 'u': {
      auto unit = HexAt(text, at + 2, 4);
      if (!unit || IsLowSurrogate(*unit)) return 0;
      if (!IsHighSurrogate(*unit)) {
        AppendUtf8(out, *unit);
        return 6;
      }
      if (at + 7 < text.size() && text[at + 6] == '\\' && text[at + 7] == 'u') {
        auto low = HexAt(text, at + 8, 4);
        if (low && IsLowSurrogate(*low)) {
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
          return 12;
        }
      }
      return 0;
    }
    default:
      break;
  }
  if (c >= '0' && c <= '7') {
    unsigned value = 0;
    size_t digits = 0;
    // "\101" gives 65, "A", and takes 4 characters; a fourth digit would stay plain text.
    while (digits < 3 && at + 1 + digits < text.size() && text[at + 1 + digits] >= '0' && text[at + 1 + digits] <= '7')
      value = value * 8 + static_cast<unsigned>(text[at + 1 + digits++] - '0');
    AppendUtf8(out, value);
    return 1 + digits;
  }
  out += c;  // "\\", "\"", "\:" ... stand for themselves
  return 2;
}

}  // namespace

std::string ChatText::Unescape(std::string_view text) {
  std::string out;
  // No sequence decodes to more bytes than it was written with, so this one reservation is enough.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\\') {
      if (const size_t taken = Decode(text, i, out)) {
        i += taken;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace UpdatedChat
