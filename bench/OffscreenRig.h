#pragma once
// What a benchmark needs to draw the UI offscreen as the desktop app does: the app's offscreen drawing at
// 1280x720 (target, fonts with their metrics installed, texture cache, UI renderer). A machine without an
// offscreen renderer leaves ui empty: the benchmark skips.
#include <benchmark/benchmark.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sdl/UIRenderer.h"

struct OffscreenRig {
  explicit OffscreenRig(benchmark::State& state) {
    if (!view.ready()) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    ui = &view.ui();
  }

  Engine::OffscreenRenderer view;
  Engine::UIRenderer* ui = nullptr;
};
