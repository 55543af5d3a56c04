#pragma once
// Raw bytes, as files, HTTP bodies and digests carry them, and the views between them and UTF-8 text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string TextOf(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace Engine
