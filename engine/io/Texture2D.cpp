/*
 * Holds a picture as rows of RGBA bytes, four per pixel, and converts it to and from PNG and JPEG
 * through the two codecs. Encoded input is told apart by its signature, never by a name. Scaling
 * returns new pictures: FittedWithin picks the size and repeats Resized to reach it. Failures come
 * back as an empty picture or nullopt, with the reason written to the refusal string if the caller
 * gave one.
 */
#include "engine/io/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Str.h"
#include "engine/io/JpegCodec.h"
#include "engine/io/PngCodec.h"

namespace Engine {

namespace {

uint8_t ToByte(float channel) {
  // Clamping first keeps the cast in range: 1.7 becomes 255, -0.2 becomes 0, and 0.5 gives 127.5,
  // rounded to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void Refuse(std::string* refusal, std::string why) {
  if (refusal) *refusal = std::move(why);
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
  // One zero side makes both zero, so 5 x 0 becomes 0 x 0 and the sides agree with the empty pixel
  // buffer.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

Texture2D Texture2D::FromRgba(int width, int height, std::vector<uint8_t> pixels) {
  Texture2D picture;
  // The byte count must match exactly (2 x 3 pixels need 24 bytes), since the pixel accessors
  // check coordinates against the sides only, not against the buffer. A mismatch returns the empty
  // picture.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return picture;
  picture.width_ = width;
  picture.height_ = height;
  picture.pixels_ = std::move(pixels);
  return picture;
}

bool Texture2D::CheckSize(uint64_t width, uint64_t height, std::string* refusal) {
  if (width == 0 || height == 0) {
    Refuse(refusal, "a picture without pixels");
    return false;
  }
  if (width > static_cast<uint64_t>(kMaxSide) || height > static_cast<uint64_t>(kMaxSide)) {
    Refuse(refusal, Str(width, " x ", height, " pixels, above ", kMaxSide, " x ", kMaxSide));
    return false;
  }
  return true;
}

std::optional<Texture2D::Header> Texture2D::ReadHeader(std::span<const uint8_t> encoded, std::string* refusal) {
  std::optional<Header> header;
  if (PngCodec::HasSignature(encoded))
    header = PngCodec::ReadHeader(encoded, refusal);
  else if (JpegCodec::HasSignature(encoded))
    header = JpegCodec::ReadHeader(encoded, refusal);
  else
    Refuse(refusal, encoded.empty() ? "no bytes" : "not a PNG or JPEG picture");
  // Both formats meet the same size limit here, so a header that parses well can still be refused
  // for its sides.
  if (header && !CheckSize(static_cast<uint64_t>(header->width), static_cast<uint64_t>(header->height), refusal))
    return std::nullopt;
  return header;
}

std::optional<Texture2D> Texture2D::Decode(std::span<const uint8_t> encoded, std::string* refusal) {
  if (PngCodec::HasSignature(encoded)) return PngCodec::Decode(encoded, refusal);
  if (JpegCodec::HasSignature(encoded)) return JpegCodec::Decode(encoded, refusal);
  Refuse(refusal, encoded.empty() ? "no bytes" : "not a PNG or JPEG picture");
  return std::nullopt;
}

Bytes Texture2D::EncodePng() const { return PngCodec::Encode(*this); }

// Quality outside 1 to 100 is pulled to the nearer end: 0 encodes as 1, 150 as 100.
Bytes Texture2D::EncodeJpeg(int quality) const { return JpegCodec::Encode(*this, std::clamp(quality, 1, 100)); }

// Bilinear scaling: each target pixel blends the four source pixels around its centre. An unusable
// size gives an empty picture.
Texture2D Texture2D::Resized(int width, int height) const {
  if (empty() || width <= 0 || height <= 0) return Texture2D();
  Texture2D out(width, height);
  const float sx = static_cast<float>(width_) / static_cast<float>(width);
  const float sy = static_cast<float>(height_) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    // The half-pixel shifts line up pixel centres. Going from 4 rows to 2, sy is 2 and row 0 lands
    // at 0.5, midway between source rows 0 and 1. Enlarging 2 rows to 4 puts row 0 at -0.25, which
    // the clamp lifts to 0.
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int y0 = static_cast<int>(fy);
    // On the last row there is no next one, so y1 repeats y0 and the read stays inside the buffer.
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(width_ - 1));
      const int x0 = static_cast<int>(fx);
      const int x1 = std::min(x0 + 1, width_ - 1);
      const float tx = fx - static_cast<float>(x0);
      auto at = [&](int px, int py, int c) {
        return static_cast<float>(pixels_[(static_cast<size_t>(py) * static_cast<size_t>(width_) + px) * 4 + c]);
      };
      for (int c = 0; c < 4; ++c) {
        const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
        const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
        out.pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + c] =
            static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

// Shrinks to fit a square of maxSide with the proportions kept, and never enlarges: a picture that
// already fits is returned as a copy. For 1000 x 300 and maxSide 200 the target is 200 x 60,
// reached through 500 x 150 and 250 x 75.
Texture2D Texture2D::FittedWithin(int maxSide) const {
  if (empty() || maxSide <= 0 || (width_ <= maxSide && height_ <= maxSide)) return maxSide > 0 ? *this : Texture2D();
  // Halving steps first: each halving is the exact mean of 2 x 2 pixels, so a large picture is not thinned to a
  // few of its pixels by one bilinear step. The last step goes to the size itself.
  const int longest = std::max(width_, height_);
  const auto scaled = [&](int side) {
    // At least 1, because a thin strip would round to nothing: 1000 x 1 fitted to 100 gives a
    // height of 0.1.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * maxSide / longest)));
  };
  const int width = scaled(width_);
  const int height = scaled(height_);
  Texture2D step = *this;
  while (step.width_ / 2 >= width && step.height_ / 2 >= height) step = step.Resized(step.width_ / 2, step.height_ / 2);
  return step.width_ == width && step.height_ == height ? step : step.Resized(width, height);
}

Color Texture2D::GetPixel(int x, int y) const {
  // Reading outside the picture gives clear, and SetPixel ignores such a write, so callers may run
  // over the edges.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = ToByte(color.r);
  pixels_[i + 1] = ToByte(color.g);
  pixels_[i + 2] = ToByte(color.b);
  pixels_[i + 3] = ToByte(color.a);
}

}  // namespace Engine
