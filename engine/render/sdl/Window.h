#pragma once
// The desktop window and its renderer (accelerated, with the software renderer as the fallback). Opening fails,
// as a value, when there is no display.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

class Window {
 public:
  // nullptr with the reason in `error` when no window can be opened (no display, no video driver).
  static std::unique_ptr<Window> Open(int width, int height, const std::string& title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // The drawing surface in pixels (larger than the window's points on high-density screens).
  void PixelSize(int& width, int& height) const;
  // Pixels per window point, for mouse positions.
  float PixelsPerPoint() const;
  void Present();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
