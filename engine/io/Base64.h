#pragma once
// Base64 text in the standard alphabet ("+", "/", "=" padding), without line breaks.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace Engine {

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view text);
  // Whitespace (line breaks of wrapped text) is skipped; anything else outside the alphabet, a wrong length or
  // misplaced padding gives nullopt.
  static std::optional<Bytes> Decode(std::string_view text);
  static std::optional<std::string> DecodeText(std::string_view text);
};

}  // namespace Engine
