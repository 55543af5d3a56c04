#pragma once
// A decoded picture: 8-bit RGBA pixels, rows from the top, as downloads, the photo crop and the screenshot use
// them. Encoding writes PNG (libpng) and JPEG (libjpeg-turbo).
//
// Decoding takes PNG and JPEG only, told apart by their first bytes, whatever a file's name or a server's
// content type says: every picture comes from outside (downloads, the cache, the gallery, stored avatars), and
// the two maintained decoders are all that ever reads one. Before any pixel is decoded the header's size is read
// and a picture wider or taller than kMaxSide is refused, so a few hostile bytes can't claim gigabytes or seconds.
// A damaged picture (a cut file, bad data, a decoder warning about corrupt data) is refused whole, never shown
// half grey. Decode does not log: it runs on worker threads too; a caller that wants to say why passes `refusal`
// and writes the one log line itself (the caller's placeholder stays in view).
//
// Decode and ReadHeader are safe on any bytes (fuzzed in tests/fuzz) and thread-safe.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/io/Bytes.h"

namespace Engine {

class Texture2D {
 public:
  // Far above any avatar, contest picture or screenshot of the app; a 4096 x 4096 picture is 64 MiB of pixels.
  static constexpr int kMaxSide = 4096;

  enum class Format { Png, Jpeg };
  struct Header {
    Format format;
    int width;
    int height;
  };

  Texture2D() = default;
  // A picture of the given size filled with one colour; sizes below 0 count as 0.
  Texture2D(int width, int height, Color fill = Color::clear());
  // A picture of those pixels (width * height * 4 bytes, RGBA, rows from the top); empty when the sizes disagree.
  static Texture2D FromRgba(int width, int height, std::vector<uint8_t> pixels);

  // The format from the signature and the size from the header, without decoding pixels; nullopt (and the
  // reason in `refusal`) for anything Decode would refuse before decoding.
  static std::optional<Header> ReadHeader(std::span<const uint8_t> encoded, std::string* refusal = nullptr);
  // Whether a picture of that size may be decoded (1..kMaxSide each way); the reason in `refusal` when not.
  static bool CheckSize(uint64_t width, uint64_t height, std::string* refusal = nullptr);
  static std::optional<Texture2D> Decode(std::span<const uint8_t> encoded, std::string* refusal = nullptr);
  Bytes EncodePng() const;
  // quality 1..100 (clamped); JPEG keeps no alpha.
  Bytes EncodeJpeg(int quality = 75) const;
  // Bilinear resampling to the new size (pixel centres aligned); an empty picture or size gives an empty one.
  Texture2D Resized(int width, int height) const;
  // The picture scaled down, its aspect kept, so that neither side exceeds maxSide (a copy when it fits already);
  // a large picture is averaged down in halving steps, not thinned out by one bilinear step.
  Texture2D FittedWithin(int maxSide) const;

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
