#pragma once
// Digests as lower-case hexadecimal text (two digits a byte, no separators), of bytes or of a text's UTF-8 bytes.
#include <span>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace Engine {

class Hash {
 public:
  static std::string Sha1Hex(std::span<const uint8_t> bytes);
  static std::string Sha1Hex(std::string_view text);
  static std::string Md5Hex(std::span<const uint8_t> bytes);
  static std::string Md5Hex(std::string_view text);
  static std::string Sha256Hex(std::span<const uint8_t> bytes);
  static std::string Sha256Hex(std::string_view text);
  static std::string Hex(std::span<const uint8_t> bytes);
};

}  // namespace Engine
