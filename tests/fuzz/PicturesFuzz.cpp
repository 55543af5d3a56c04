// Pictures from outside (downloads, the image cache, stored avatars, gallery picks): whatever the bytes, a
// picture is refused or decoded within the size bound, and the header reading agrees with the decoding.
#include "engine/io/Texture2D.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  using Engine::Texture2D;
  const std::span<const uint8_t> bytes(data, size);
  const std::optional<Texture2D::Header> header = Texture2D::ReadHeader(bytes);
  const std::optional<Texture2D> picture = Texture2D::Decode(bytes);
  if (!picture) return 0;
  Fuzz::Check(header.has_value(), "a decoded picture has a readable header");
  Fuzz::Check(header->width == picture->width() && header->height == picture->height(), "header size = decoded size");
  Fuzz::Check(picture->width() <= Texture2D::kMaxSide && picture->height() <= Texture2D::kMaxSide, "size bound");
  Fuzz::Check(picture->pixels().size() == static_cast<size_t>(picture->width()) * picture->height() * 4, "pixels");
  return 0;
}
