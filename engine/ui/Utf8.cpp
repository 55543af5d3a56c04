/*
 * Strict decoding of one code point: any malformed sequence gives nullopt, and the caller decides
 * how to go on.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

std::optional<Utf8::CodePoint> Utf8::Read(std::string_view s, size_t i) {
  if (i >= s.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return CodePoint{lead, 1};
  const size_t length = CodePointLength(lead);
  // Length 1 here means a stray continuation byte or an impossible lead, as ASCII has already
  // returned.
  if (length == 1 || i + length > s.size()) return std::nullopt;
  // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, giving 2, then 0x82, then
  // 0x20AC.
  char32_t value = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(next)) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  // The shortest form only, and no surrogate or value past the last plane.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return CodePoint{value, length};
}

}  // namespace Engine
