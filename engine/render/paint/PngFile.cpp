/*
 * Moves RGBA pictures to and from disk through stb, reporting failure by return value and log
 * line. The canvas overload of Write forwards to the raw-buffer one, where the arguments are
 * checked.
 */
#include "engine/render/paint/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {

bool PngFile::Write(const std::string& path, const PixelCanvas& picture) {
  return Write(path, picture.width(), picture.height(), picture.pixels().data(), picture.width() * 4);
}

bool PngFile::Write(const std::string& path, int width, int height, const uint8_t* rgba, int strideBytes) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Error("PNG: nothing to write to ", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba, strideBytes)) {
    Log::Error("PNG: could not write ", path);
    return false;
  }
  return true;
}

std::optional<PixelCanvas> PngFile::Read(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes stb convert whatever the file holds to RGBA; `channels` receives
  // the file's own count. The unique_ptr releases stb's buffer on every return path.
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
  if (!data) {
    Log::Warning("PNG: could not read ", path, ": ", stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
    return std::nullopt;
  }
  PixelCanvas picture(w, h);
  std::memcpy(picture.pixels().data(), data.get(), static_cast<size_t>(w) * h * 4);
  return picture;
}

}  // namespace Engine
