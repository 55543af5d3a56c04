#include "engine/io/Texture2D.h"

#include <algorithm>
#include <cmath>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

namespace {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

std::optional<Texture2D> Texture2D::Decode(std::span<const uint8_t> encoded) {
  if (encoded.empty() || encoded.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  const int size = static_cast<int>(encoded.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(encoded.data(), size, &w, &h, &channels)) return std::nullopt;
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) return std::nullopt;
  stbi_uc* data = stbi_load_from_memory(encoded.data(), size, &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  Texture2D image;
  image.width_ = w;
  image.height_ = h;
  image.pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

Bytes Texture2D::EncodePng() const {
  Bytes out;
  if (empty()) return out;
  stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4);
  return out;
}

Bytes Texture2D::EncodeJpeg(int quality) const {
  Bytes out;
  if (empty()) return out;
  stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 4, pixels_.data(), std::clamp(quality, 1, 100));
  return out;
}

Texture2D Texture2D::Resized(int width, int height) const {
  if (empty() || width <= 0 || height <= 0) return Texture2D();
  Texture2D out(width, height);
  const float sx = static_cast<float>(width_) / static_cast<float>(width);
  const float sy = static_cast<float>(height_) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int y0 = static_cast<int>(fy);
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

Color Texture2D::GetPixel(int x, int y) const {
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
