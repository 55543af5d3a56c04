#pragma once
// What a benchmark needs to draw the UI offscreen as the desktop app does: a 1280x720 software target, the fonts
// (their metrics installed for text layout while the rig lives), the texture cache and the UI renderer. A machine
// without an offscreen renderer leaves ui empty: the benchmark skips.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Offscreen.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/ui/FontMetrics.h"

struct OffscreenRig {
  explicit OffscreenRig(benchmark::State& state) {
    if (!target.ready()) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    Engine::FontMetrics::Install(std::make_shared<Engine::TtfFontMetrics>(fonts));
    textures = std::make_unique<Engine::TextureCache>(target.renderer(), fonts, std::vector<std::string>{});
    ui = std::make_unique<Engine::UIRenderer>(target.renderer(), *textures);
  }
  ~OffscreenRig() {
    ui.reset();
    textures.reset();
    Engine::FontMetrics::Install(nullptr);
  }
  OffscreenRig(const OffscreenRig&) = delete;
  OffscreenRig& operator=(const OffscreenRig&) = delete;

  Engine::Offscreen target{1280, 720};
  Engine::FontLibrary fonts;
  std::unique_ptr<Engine::TextureCache> textures;
  std::unique_ptr<Engine::UIRenderer> ui;
};
