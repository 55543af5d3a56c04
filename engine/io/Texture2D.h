#pragma once
// A decoded picture: 8-bit RGBA pixels, rows from the top, as downloads, the photo crop and the screenshot use
// them. Decoding reads JPEG and PNG (and the other formats stb_image knows); encoding writes PNG and JPEG.
//
// Decode refuses pictures larger than kMaxPixels before it allocates, so a hostile header can't exhaust memory.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/io/Bytes.h"

namespace Engine {

class Texture2D {
 public:
  static constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;

  Texture2D() = default;
  // A picture of the given size filled with one colour; sizes below 0 count as 0.
  Texture2D(int width, int height, Color fill = Color::clear());

  static std::optional<Texture2D> Decode(std::span<const uint8_t> encoded);
  Bytes EncodePng() const;
  // quality 1..100 (clamped); JPEG keeps no alpha.
  Bytes EncodeJpeg(int quality = 75) const;
  // Bilinear resampling to the new size (pixel centres aligned); an empty picture or size gives an empty one.
  Texture2D Resized(int width, int height) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  // Outside the picture reads as clear and writes do nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  bool operator==(const Texture2D&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;  // width * height * 4
};

}  // namespace Engine
