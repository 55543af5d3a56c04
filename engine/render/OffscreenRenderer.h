#pragma once
// OffscreenRenderer: the app's UI drawn without a window, as the desktop app draws it: a software target of the
// given size, the fonts (their metrics installed for text layout while it lives), the texture cache and the UI
// renderer. The screenshot tools and the drawing benchmarks stand on it, so a picture they write or time is the
// one the app would show.
//
// On a machine without an offscreen renderer nothing past the target is made: ready() is false, ui() must not be
// used and no metrics are installed. DrawEachFrame hooks the renderer into the frame's render phase until it goes;
// the destructor takes the hook and the metrics out again, before the renderer they point at is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Offscreen.h"

namespace Engine {

class TextureCache;
class UIRenderer;

class OffscreenRenderer {
 public:
  // pictureFolders: where picture files of sprites are looked for (none: every sprite is painted).
  explicit OffscreenRenderer(int width = 1280, int height = 720, std::vector<std::string> pictureFolders = {});
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ready() const { return ui_ != nullptr; }
  Offscreen& target() { return target_; }
  UIRenderer& ui() { return *ui_; }

  // From now on each stepped frame draws the UI tree into the target (once, however often it is called).
  void DrawEachFrame();
  // Writes what has been drawn so far as a PNG; false (and logged) when it cannot.
  bool SavePng(const std::string& path) { return target_.SavePng(path); }

 private:
  Offscreen target_;
  FontLibrary fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<UIRenderer> ui_;
  EventHandle drawer_;
  bool drawing_ = false;
};

}  // namespace Engine
