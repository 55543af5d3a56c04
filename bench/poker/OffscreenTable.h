#pragma once
// A table benchmark that draws offscreen as the desktop app does: the harness, a data folder of its own, the
// offscreen rig drawing the UI every frame and the offline player installed, all taken down when it ends. Without
// an offscreen renderer it is not ready and the benchmark skips.
#include <benchmark/benchmark.h>

#include "backend/APIInterface.h"
#include "bench/OffscreenRig.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UISystem.h"

namespace TableBench {

struct OffscreenTable {
  explicit OffscreenTable(benchmark::State& state) : rig(state) {
    if (!ready()) return;
    rig.ui->SetKeepFront(true);   // the game steps between draws, as in the app
    drawer = Engine::UISystem::AddDrawer([this] { rig.ui->Draw(); });
    Common::Core::API::APIInterface::SetBackend(&backend);
  }
  ~OffscreenTable() {
    if (!ready()) return;
    Engine::UISystem::RemoveDrawer(drawer);
    Common::Core::API::APIInterface::SetBackend(nullptr);
  }
  OffscreenTable(const OffscreenTable&) = delete;
  OffscreenTable& operator=(const OffscreenTable&) = delete;
  bool ready() const { return rig.ui != nullptr; }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  OffscreenRig rig;
  Engine::EventHandle drawer;
  OfflineBackend backend;
};

}  // namespace TableBench
