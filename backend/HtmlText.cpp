#include "backend/HtmlText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/ui/Utf8.h"

namespace Common::Core::API {

namespace {

// The body of the longest reference taken ("#x10FFFF", "#1114111") and its ";".
constexpr size_t kLongestReference = 12;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNamed = {{
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"},
    {"copy", "\xC2\xA9"}, {"reg", "\xC2\xAE"},
}};

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::optional<std::string_view> NamedValue(std::string_view body) {
  for (const auto& [name, value] : kNamed)
    if (body == name) return value;
  return std::nullopt;
}

// The code point of a numeric reference's body ("#233", "#xE9"); 0 when it is none or not a character.
uint32_t NumericCode(std::string_view body) {
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return 0;
  uint32_t code = 0;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    if (code > 0x10FFFF) return 0;
  }
  if (code >= 0xD800 && code <= 0xDFFF) return 0;  // a lone surrogate is no character
  return code;
}

}  // namespace

std::string HtmlText::Decode(std::string_view text, size_t maxCodePoints) {
  std::string out;
  out.reserve(maxCodePoints < text.size() ? maxCodePoints * 4 : text.size());
  size_t points = 0;
  size_t lastStart = 0;  // where the last character of out begins, for the ellipsis
  size_t i = 0;
  while (i < text.size()) {
    if (points == maxCodePoints) {
      out.resize(lastStart);
      out += kEllipsis;
      break;
    }
    lastStart = out.size();
    ++points;
    if (text[i] == '&') {
      // A reference ends within a few bytes or is none: the search never runs past that window, so a text of
      // nothing but "&" costs one look per byte, not one per byte of the rest of the text.
      const size_t end = text.substr(i + 1, kLongestReference).find(';');
      if (end != std::string_view::npos) {
        const std::string_view body = text.substr(i + 1, end);
        if (const std::optional<std::string_view> named = NamedValue(body)) {
          out.append(*named);
          i += end + 2;
          continue;
        }
        if (const uint32_t code = NumericCode(body); code != 0) {
          AppendUtf8(out, code);
          i += end + 2;
          continue;
        }
      }
    }
    // One character as it stands, never split.
    const size_t length = std::min(Engine::Utf8::CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace Common::Core::API
