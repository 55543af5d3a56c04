#pragma once
// PngCodec: PNG in and out through libpng's simplified interface, which keeps its own error handling (no
// longjmp reaches our frames) and never prints. Texture2D is the way in; this is its PNG half.
//
// Reading converts every PNG colour type and depth to 8-bit RGBA (palette, grey, 16-bit, gamma to sRGB). The
// size comes from the header alone (begin-read), so Texture2D refuses a huge one before a pixel is inflated.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/io/Texture2D.h"

namespace Engine {

class PngCodec {
 public:
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static bool HasSignature(std::span<const uint8_t> bytes);

  // Width and height from the header; nullopt with the reason when libpng refuses the header.
  static std::optional<Texture2D::Header> ReadHeader(std::span<const uint8_t> encoded, std::string* refusal);
  // The whole picture, refused before its pixels when Texture2D::CheckSize refuses the header's size.
  static std::optional<Texture2D> Decode(std::span<const uint8_t> encoded, std::string* refusal);
  static Bytes Encode(const Texture2D& picture);
};

}  // namespace Engine
