#pragma once
// Encryption: the digest of the score post, the SHA-1 (FIPS 180-4) of a text's UTF-8 bytes as 40 lower-case
// hexadecimal digits.
#include <string>
#include <string_view>

#include "engine/io/Hash.h"

namespace Common::Core::API {

class Encryption {
 public:
  Encryption() = delete;
  static std::string GetEncryptedSHA1HashString(std::string_view text) { return Engine::Hash::Sha1Hex(text); }
};

}  // namespace Common::Core::API
