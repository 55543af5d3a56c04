#pragma once
// PNG pictures on disk: screenshots out, sprite files in. Failures are values (false, nothing) with the reason
// in the log.
#include <optional>
#include <string>

#include "engine/render/paint/PixelCanvas.h"

namespace Engine {

class PngFile {
 public:
  static bool Write(const std::string& path, const PixelCanvas& picture);
  static bool Write(const std::string& path, int width, int height, const uint8_t* rgba, int strideBytes);
  static std::optional<PixelCanvas> Read(const std::string& path);
};

}  // namespace Engine
