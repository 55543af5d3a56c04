#include "engine/render/sdl/Offscreen.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/paint/PngFile.h"

namespace Engine {

Offscreen::Offscreen(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error("Offscreen: no surface: ", SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log::Error("Offscreen: no software renderer: ", SDL_GetError());
  else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Offscreen::~Offscreen() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::SavePng(const std::string& path) {
  if (!renderer_) return false;
  SDL_RenderFlush(renderer_);
  SDL_LockSurface(surface_);
  // The picture is opaque: the background was cleared first; keep any stray alpha out of the file.
  auto* px = static_cast<uint8_t*>(surface_->pixels);
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) px[y * surface_->pitch + x * 4 + 3] = 255;
  const bool ok = PngFile::Write(path, surface_->w, surface_->h, px, surface_->pitch);
  SDL_UnlockSurface(surface_);
  return ok;
}

}  // namespace Engine
