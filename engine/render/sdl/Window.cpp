/*
 * Opens a desktop window with an SDL renderer, or returns null with the reason when nobody could
 * see one. Open checks the environment, then the video driver SDL picked, then makes the window
 * and its renderer; the destructor takes them down in reverse order. Size queries and Present work
 * on the pair Open made.
 */
#include "engine/render/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Engine {

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title, std::string& error) {
  // Without a display server to talk to, probing the video drivers only prints their complaints.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // The stand-in drivers open "windows" nobody can see: that is no display.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {
    error = "only the '" + std::string(driver) + "' video driver is available";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Set before any texture exists, because SDL reads this hint when a texture is created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // From here on an early return lets w's destructor destroy what was made and quit video; the
  // error text is copied before that.
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PixelSize(int& width, int& height) const { SDL_GetRendererOutputSize(renderer_, &width, &height); }

// Compares widths alone: 2560 pixels across 1280 points give 2. A zero window width gives 1
// instead of a division by zero.
float Window::PixelsPerPoint() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  PixelSize(pw, ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace Engine
