#pragma once
// JpegCodec: JPEG in and out through libjpeg-turbo's libjpeg interface. Texture2D is the way in; this is its
// JPEG half.
//
// libjpeg reports errors by a long jump out of its own frames. Here that jump lands in one small guard per call
// whose frames hold no C++ object with a destructor, and every error, warning and trace message is kept from
// stderr. Reading refuses: anything jpeg_read_header refuses, CMYK and YCCK pictures (no RGB conversion
// exists for them), any corrupt-data warning (libjpeg would fill the rest with grey), and more than kMaxScans
// progressive scans (each costs a pass over the whole picture; a few kilobytes of empty scans would take
// minutes).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/io/Texture2D.h"

namespace Engine {

class JpegCodec {
 public:
  static constexpr int kMaxScans = 256;
  static bool HasSignature(std::span<const uint8_t> bytes);

  static std::optional<Texture2D::Header> ReadHeader(std::span<const uint8_t> encoded, std::string* refusal);
  // The whole picture, refused before its pixels when Texture2D::CheckSize refuses the header's size.
  static std::optional<Texture2D> Decode(std::span<const uint8_t> encoded, std::string* refusal);
  // quality 1..100; the alpha channel is dropped.
  static Bytes Encode(const Texture2D& picture, int quality);
};

}  // namespace Engine
