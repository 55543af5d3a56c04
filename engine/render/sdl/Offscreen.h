#pragma once
// A picture in memory drawn by SDL's software renderer: screenshots without a window or a display.
#include <string>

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
  // Writes what has been drawn so far as a PNG; false (and logged) when it cannot.
  bool SavePng(const std::string& path);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
