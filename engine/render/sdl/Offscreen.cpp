#include "engine/render/sdl/Offscreen.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Texture2D.h"

namespace Engine {

namespace {
// The live offscreens, so a renderer can be told from its target. Not reset with the statics: it mirrors
// objects that are alive, and an entry leaves with its Offscreen.
std::vector<Offscreen*>& Live() {
  static std::vector<Offscreen*> live;
  return live;
}
}  // namespace

SDL_Surface* Offscreen::SurfaceOf(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  for (const Offscreen* o : Live())
    if (o->renderer_ == renderer) return o->surface_;
  return nullptr;
}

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
  Live().push_back(this);
}

Offscreen::~Offscreen() {
  std::erase(Live(), this);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Texture2D Offscreen::Capture() {
  if (!renderer_) return {};
  SDL_RenderFlush(renderer_);
  Texture2D picture(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  const auto* rows = static_cast<const uint8_t*>(surface_->pixels);
  std::vector<uint8_t>& out = picture.pixels();
  for (int y = 0; y < surface_->h; ++y) {
    std::memcpy(&out[static_cast<size_t>(y) * surface_->w * 4], rows + static_cast<size_t>(y) * surface_->pitch,
                static_cast<size_t>(surface_->w) * 4);
  }
  SDL_UnlockSurface(surface_);
  // The background was cleared first: the picture is opaque, whatever alpha the blending left behind.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return picture;
}

bool Offscreen::SavePng(const std::string& path) {
  if (!renderer_) return false;
  const Texture2D picture = Capture();
  if (!Files::WriteAtomic(path, picture.EncodePng())) {
    Log::Error("Offscreen: could not write ", path);
    return false;
  }
  return true;
}

}  // namespace Engine
