#pragma once
// A picture in memory drawn by SDL's software renderer: screenshots without a window or a display.
#include <string>

#include "engine/io/Texture2D.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The surface a live Offscreen's renderer draws into (RGBA32), nullptr for any other renderer: the UI renderer
  // writes its prepared pictures straight into it rather than through SDL's blitter.
  static SDL_Surface* SurfaceOf(SDL_Renderer* renderer);
  // What has been drawn so far (opaque: the background was cleared first); empty without a renderer.
  Texture2D Capture();
  // Writes what has been drawn so far as a PNG; false (and logged) when it cannot.
  bool SavePng(const std::string& path);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
