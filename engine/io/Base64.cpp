/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions. Decoding first strips
 * whitespace and checks length, padding and alphabet itself, because the block decoder counts
 * padding as zero bytes, which Decode then cuts off.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

namespace Engine {

namespace {
bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  // EVP_EncodeBlock also writes a closing zero byte, hence the + 1: 5 bytes need 8 characters and
  // a buffer of 9, and the resize drops the last.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Base64::Encode(std::string_view text) { return Encode(BytesOf(text)); }

std::optional<Bytes> Base64::Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) clean.push_back(c);
  if (clean.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  // At most two "=" count as padding, so in "A===" the one left at index 1 fails here.
  for (size_t i = 0; i + padding < clean.size(); ++i)
    if (!InAlphabet(clean[i])) return std::nullopt;
  if (clean.empty()) return Bytes{};
  Bytes out(clean.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  // "TQ==" decodes to 3 bytes with padding 2, leaving 1.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
  auto bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return TextOf(*bytes);
}

}  // namespace Engine
