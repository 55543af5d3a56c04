#pragma once
// ImageCache: the achievement pictures as downloaded, one entry per address in the order asked for; a picture
// that could not be had keeps its place with empty bytes, so entries match achievements by position.
#include <utility>
#include <vector>

#include "engine/io/Bytes.h"

namespace Common::PlayersClub::Universal {

struct ImageData {
  Engine::Bytes imageBytes;  // the encoded file (PNG or JPEG)

  ImageData() = default;
  explicit ImageData(Engine::Bytes bytes) : imageBytes(std::move(bytes)) {}
};

struct ImageCache {
  std::vector<ImageData> imageDatas;

  ImageCache() = default;
  explicit ImageCache(std::vector<ImageData> datas) : imageDatas(std::move(datas)) {}
};

}  // namespace Common::PlayersClub::Universal
