/*
 * Computes digests through one OpenSSL helper and writes them as hexadecimal text. The text
 * overloads view the string as bytes and forward to the byte overloads, so equal content gives
 * equal digests either way.
 */
#include "engine/io/Hash.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace Engine {

namespace {
std::string DigestHex(const EVP_MD* md, std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Only fails when OpenSSL itself is broken (no default provider): a programming error, not an input error.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, md, nullptr) != 1)
    throw std::runtime_error("Hash: the OpenSSL digest failed");
  // Only the first length bytes of the buffer are set: 20 for SHA-1, which gives 40 digits.
  return Hash::Hex({digest, length});
}
}  // namespace

std::string Hash::Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first: 0x0a gives "0a", so leading zeros stay and the text has a fixed length.
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

std::string Hash::Sha1Hex(std::span<const uint8_t> bytes) { return DigestHex(EVP_sha1(), bytes); }
std::string Hash::Sha1Hex(std::string_view text) { return Sha1Hex(BytesOf(text)); }
std::string Hash::Md5Hex(std::span<const uint8_t> bytes) { return DigestHex(EVP_md5(), bytes); }
std::string Hash::Md5Hex(std::string_view text) { return Md5Hex(BytesOf(text)); }
std::string Hash::Sha256Hex(std::span<const uint8_t> bytes) { return DigestHex(EVP_sha256(), bytes); }
std::string Hash::Sha256Hex(std::string_view text) { return Sha256Hex(BytesOf(text)); }

}  // namespace Engine
