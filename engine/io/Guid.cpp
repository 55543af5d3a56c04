/*
 * Builds version 4 GUID text from sixteen random bytes and checks the shape of such text; a
 * failing generator throws, so no predictable id gets out.
 */
#include "engine/io/Guid.h"

#include <stdexcept>

#include <openssl/rand.h>

#include "engine/io/Hash.h"

namespace Engine {

std::string Guid::NewV4() {
  uint8_t b[16];
  if (RAND_bytes(b, sizeof b) != 1) throw std::runtime_error("Guid: the system's random generator failed");
  // Keeps the low four bits: 0xab becomes 0x4b.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  const std::string hex = Hash::Hex(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20, 12);
}

// Checks shape only: any version digit passes, upper-case letters do not.
bool Guid::IsWellFormed(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace Engine
