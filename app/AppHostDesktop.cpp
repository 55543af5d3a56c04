// The app's window and offscreen pictures, drawn with SDL (built when the desktop parts are).
#include <SDL.h>

#include <cstdio>

#include "app/AppHost.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/RealTimeFrames.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Offscreen.h"
#include "engine/render/sdl/SdlAudioOutput.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/render/sdl/Window.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "shell/frame/CaptureScreenshot.h"

namespace {

// What the renderer has drawn so far, as 8-bit RGBA rows from the top.
std::optional<Engine::Texture2D> ReadScreen(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
  Engine::Texture2D picture(w, h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.pixels().data(), w * 4) != 0) {
    Engine::Log::Warning("ScreenCapture: ", SDL_GetError());
    return std::nullopt;
  }
  return picture;
}

// The renderer hooked into the frame's render phase for as long as it lives.
class Presenter {
 public:
  Presenter(SDL_Renderer* renderer)
      : metrics_(std::make_shared<Engine::TtfFontMetrics>(fonts_)),
        textures_(renderer, fonts_, AppHost::AssetFolders("sprites")),
        ui_(renderer, textures_) {
    Engine::FontMetrics::Install(metrics_);
    drawer_ = Engine::UISystem::AddDrawer([this] { ui_.Draw(); });
    // A press waits until the scene it lands on has been drawn: the player acts on what the screen shows.
    Engine::Input::HoldForPictures(true);
    // The ticket client reads the whole drawn screen.
    Engine::ScreenCapture::Install([renderer] { return ReadScreen(renderer); });
    // The big-hit capture reads the drawn picture back (screen points count from the lower left, SDL's from the top).
    Common::Mother::Universal::Game::CaptureScreenshot::ReadScreenPixels = [renderer](int x, int y, int w, int h) {
      Engine::Texture2D picture(w, h);
      if (w <= 0 || h <= 0) return picture;
      int outputWidth = 0, outputHeight = 0;
      SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
      const SDL_Rect area{x, outputHeight - (y + h), w, h};
      if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ABGR8888, picture.pixels().data(), w * 4) != 0)
        return Engine::Texture2D(w, h, Engine::Color(0, 0, 0, 1));
      return picture;
    };
  }
  // The window's frames do not wait for a scene's pictures to be painted: a frame they are not in is held.
  void PaintInFrames() { ui_.SetPaintWait(Engine::UIRenderer::kPaintWaitMilliseconds); }
  bool Held() const { return ui_.lastFrame().held; }

  ~Presenter() {
    Engine::Input::HoldForPictures(false);
    Engine::ScreenCapture::Install({});
    Common::Mother::Universal::Game::CaptureScreenshot::ReadScreenPixels = {};
    Engine::UISystem::RemoveDrawer(drawer_);
    Engine::FontMetrics::Install(nullptr);
  }

 private:
  Engine::FontLibrary fonts_;
  std::shared_ptr<Engine::TtfFontMetrics> metrics_;
  Engine::TextureCache textures_;
  Engine::UIRenderer ui_;
  Engine::EventHandle drawer_;
};

// The window's focus and minimising are the desktop's app focus and pause.
void NotifyWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Application::NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Application::NotifyFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Engine::Application::NotifyPause(true); break;
    case SDL_WINDOWEVENT_RESTORED: Engine::Application::NotifyPause(false); break;
    default: break;
  }
}

}  // namespace

std::optional<int> AppHost::RunWindow(const AppOptions& options, const std::function<bool()>& stop, std::string& why) {
  auto window = Engine::Window::Open(options.width, options.height, "Quendral", why);
  if (!window) return std::nullopt;
  // The window does not turn: the screen is always its size, whatever orientation the app asks for.
  Engine::Screen::SetTurnsWithOrientation(false);
  {
    Presenter presenter(window->renderer());
    presenter.PaintInFrames();
    if (auto audio = Engine::SdlAudioOutput::Open(AssetFolders("audio"))) Engine::AudioOutput::Install(std::move(audio));
    SDL_StartTextInput();
    Engine::SdlInput input;
    // Vsync usually paces the loop; without it (software rendering) do not spin: half a frame at least.
    Engine::RealTimeFrames frames(Engine::RealTimeFrames::kFrame / 2);
    bool open = true;
    FrameCount count(options.fromStart);
    for (int frame = 0; open && !stop() && !Engine::Runtime::QuitRequested(); ++frame) {
      const std::optional<int> counted = count.Next();
      if (options.frames && counted && *counted >= *options.frames) break;
      int w = 0, h = 0;
      window->PixelSize(w, h);
      Engine::Screen::SetSize(w, h);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        else if (e.type == SDL_WINDOWEVENT) NotifyWindowEvent(e.window.event);
        else input.Handle(e, window->PixelsPerPoint(), w, h);
      }
      frames.Step();
      if (frame == 0) Engine::Application::NotifyFocus(true);
      // A held frame drew nothing: the last one stays on the screen.
      if (!presenter.Held()) window->Present();
      frames.Rest();
    }
    SDL_StopTextInput();
    Engine::AudioOutput::Install(nullptr);
  }
  window.reset();
  SDL_Quit();
  return 0;
}

int AppHost::RunScreenshot(const AppOptions& options, const std::function<bool()>& stop) {
  Engine::Offscreen target(options.width, options.height);
  if (!target.ready()) {
    std::fprintf(stderr, "quendral: cannot render offscreen: %s\n", SDL_GetError());
    return 1;
  }
  Engine::Screen::SetSize(options.width, options.height);
  // Nor does the picture: an orientation the app asks for must not lay a frame out for a shape it isn't drawn in.
  Engine::Screen::SetTurnsWithOrientation(false);
  {
    Presenter presenter(target.renderer());
    // Counted from the very first frame, the first scene finishes loading at the end of the first one: the second
    // is the first that shows it.
    RunHeadless(std::max(2, options.frames.value_or(kScreenshotFrames)), stop, options.steps, options.fromStart);
  }
  if (stop()) {
    std::fprintf(stderr, "quendral: stopped before %s was taken\n", options.screenshot.c_str());
    return 1;
  }
  if (!target.SavePng(options.screenshot)) {
    std::fprintf(stderr, "quendral: could not write %s\n", options.screenshot.c_str());
    return 1;
  }
  std::printf("quendral: wrote %s (%dx%d)\n", options.screenshot.c_str(), options.width, options.height);
  return 0;
}
