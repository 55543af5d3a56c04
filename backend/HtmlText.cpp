#include "backend/HtmlText.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Common::Core::API {

namespace {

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

std::string HtmlText::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = text[i] == '&' ? text.find(';', i + 1) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 12) {
      out.push_back(text[i++]);
      continue;
    }
    const std::string_view body = text.substr(i + 1, end - i - 1);
    bool decoded = false;
    if (const uint32_t code = NumericCode(body); code != 0) {
      AppendUtf8(out, code);
      decoded = true;
    } else {
      for (const auto& [name, value] : kNamed)
        if (body == name) {
          out.append(value);
          decoded = true;
          break;
        }
    }
    if (decoded)
      i = end + 1;
    else
      out.push_back(text[i++]);
  }
  return out;
}

}  // namespace Common::Core::API
