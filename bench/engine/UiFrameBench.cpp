// The UI's share of a frame on the busiest screen the app has: a hundred hands of five cards with their labels
// and tints, while the pointer hovers (layout pass, raycast, transitions, draw list).
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDrawList.h"

namespace {

void HundredHands(Engine::Testing::Harness& engine) {
  engine.LoadScene("Hands", [](Engine::Scene& s) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(s, "Canvas");
    Engine::UI::NewImage(canvas, "Table", "ui_felt", Engine::UI::Fill());
    for (int hand = 0; hand < 100; ++hand) {
      const float x = -600 + 120.0f * static_cast<float>(hand % 10), y = 300 - 60.0f * static_cast<float>(hand / 10);
      Engine::RectTransform* h = Engine::UI::NewRect(canvas, "Hand" + std::to_string(hand), Engine::UI::At(x, y, 110, 40));
      for (int card = 0; card < 5; ++card)
        Engine::UI::NewButton(h->gameObject(), "Card" + std::to_string(card), "mini_AS", "",
                              Engine::UI::At(-44 + 22.0f * static_cast<float>(card), 0, 20, 28));
      Engine::UI::NewText(h->gameObject(), "Result", "Two Pair", Engine::UI::At(0, -24, 110, 16), {.size = 11});
    }
  });
  engine.Step();
}

void BM_UiFrame(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HundredHands(engine);
  Engine::Input::QueueHover({640, 360});
  for (auto _ : state) Engine::Runtime::Step(1.0 / 60.0);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HundredHands(engine);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::EventSystem::Raycast({640, 360}));
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HundredHands(engine);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::UIDrawList::Collect());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

// A rect nested as deep as a list row in a scroll view in a pop-up: what a layout group or a tween pays to ask it
// where it is.
void BM_DeepRectQuery(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::RectTransform* leaf = nullptr;
  engine.LoadScene("Deep", [&](Engine::Scene& s) {
    Engine::GameObject* parent = Engine::UI::NewCanvas(s, "Canvas");
    for (int depth = 0; depth < state.range(0); ++depth) {
      leaf = Engine::UI::NewRect(parent, "Level" + std::to_string(depth), Engine::UI::Fill(2));
      parent = leaf->gameObject();
    }
  });
  for (auto _ : state) benchmark::DoNotOptimize(leaf->anchoredPosition());
}
BENCHMARK(BM_DeepRectQuery)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
