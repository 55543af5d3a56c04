/*
 * Converts between PNG bytes in memory and 8-bit RGBA pictures. Both readers open the image
 * through PngRead, whose destructor frees libpng's state on early returns too; ReadHeader stops
 * after the header, while Decode goes on to check the size, choose the format and read the pixels.
 * A failed read gives nullopt and a reason, a failed write gives empty Bytes.
 */
#include "engine/io/PngCodec.h"

#include <algorithm>
#include <vector>

#include <png.h>

namespace Engine {

namespace {

// Must run while the image is still alive, since libpng's own message, when there is one, is
// stored inside it.
void SetRefusal(std::string* refusal, const png_image& image, const char* what) {
  if (!refusal) return;
  *refusal = image.message[0] ? std::string(what) + ": " + image.message : std::string(what);
}

// The image's hold on libpng's state ends with the scope, on every path.
struct PngRead {
  png_image image{};
  PngRead() { image.version = PNG_IMAGE_VERSION; }
  ~PngRead() { png_image_free(&image); }
  PngRead(const PngRead&) = delete;
  PngRead& operator=(const PngRead&) = delete;

  // libpng keeps a pointer to the encoded bytes rather than a copy, so they must outlive the read.
  bool Begin(std::span<const uint8_t> encoded) {
    return png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()) != 0;
  }
};

}  // namespace

bool PngCodec::HasSignature(std::span<const uint8_t> bytes) {
  // The length test comes first because std::equal reads eight bytes from the start of the input.
  return bytes.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

std::optional<Texture2D::Header> PngCodec::ReadHeader(std::span<const uint8_t> encoded, std::string* refusal) {
  PngRead read;
  if (!read.Begin(encoded)) {
    SetRefusal(refusal, read.image, "damaged PNG header");
    return std::nullopt;
  }
  // libpng caps both at 2^31 - 1 itself; the pixel bound is the caller's.
  return Texture2D::Header{Texture2D::Format::Png, static_cast<int>(read.image.width),
                           static_cast<int>(read.image.height)};
}

std::optional<Texture2D> PngCodec::Decode(std::span<const uint8_t> encoded, std::string* refusal) {
  PngRead read;
  if (!read.Begin(encoded)) {
    SetRefusal(refusal, read.image, "damaged PNG header");
    return std::nullopt;
  }
  if (!Texture2D::CheckSize(read.image.width, read.image.height, refusal)) return std::nullopt;
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: a 3 by 2 picture at 4 bytes
  // a pixel needs 24 bytes.
  read.image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(read.image));
  // Stride 0 means rows packed without gaps. No background colour is needed because the output
  // keeps its alpha.
  if (!png_image_finish_read(&read.image, nullptr, pixels.data(), 0, nullptr)) {
    SetRefusal(refusal, read.image, "damaged PNG data");
    return std::nullopt;
  }
  return Texture2D::FromRgba(static_cast<int>(read.image.width), static_cast<int>(read.image.height),
                             std::move(pixels));
}

Bytes PngCodec::Encode(const Texture2D& picture) {
  if (picture.empty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width());
  image.height = static_cast<png_uint_32>(picture.height());
  image.format = PNG_FORMAT_RGBA;
  // The first call only measures; the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels().data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels().data(), 0, nullptr)) return {};
  // The second call sets size to the bytes it wrote, so the buffer is fitted to that.
  out.resize(size);
  return out;
}

}  // namespace Engine
