#pragma once
// What a benchmark needs to draw the UI offscreen as the desktop app does: the app's offscreen drawing at
// 1280x720 (target, fonts with their metrics installed, texture cache, UI renderer). A machine without an
// offscreen renderer leaves ui empty: the benchmark skips. Most rigs draw one still frame over and over, so the
// renderer redraws it whole each time (a benchmark that steps the game between draws turns the kept front back on).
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
    ui->SetKeepFront(false);
  }

  Engine::OffscreenRenderer view;
  Engine::UIRenderer* ui = nullptr;
};
