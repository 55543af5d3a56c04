// The renderer alone on a screen built like the hundred-hand table (a tinted felt, two translucent bars, five
// hundred small cards, a hundred labels): one offscreen draw of an unchanging frame, without the frame loop, so
// the cost of the draw list and of SDL's software blits shows apart from the game's logic. Likewise a turning
// wheel, for the turned pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/OffscreenRig.h"
#include "engine/render/sdl/BlitRuns.h"
#include "engine/render/sdl/TurnedBlit.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDrawList.h"

namespace {

void HundredHandTable(Engine::Testing::Harness& engine) {
  engine.LoadScene("Hands", [](Engine::Scene& s) {
    Engine::UI::NewCamera(s);
    Engine::GameObject* canvas = Engine::UI::NewCanvas(s, "Canvas");
    Engine::UI::NewImage(canvas, "Felt", "ui_felt", Engine::UI::Fill(), Engine::Color::FromBytes(190, 215, 255));
    const Engine::Color bar = Engine::Color::black().WithAlpha(0.45f);
    Engine::UI::NewImage(canvas, "Top", "ui_white", Engine::UI::At(Engine::UI::Anchor::StretchTop, 0, 0, 0, 56), bar);
    Engine::UI::NewImage(canvas, "Bar", "ui_white", Engine::UI::At(Engine::UI::Anchor::StretchBottom, 0, 0, 0, 100), bar);
    for (int hand = 0; hand < 100; ++hand) {
      const float x = -570 + 126.5f * static_cast<float>(hand % 10), y = 290 - 40.3f * static_cast<float>(hand / 10);
      Engine::RectTransform* h = Engine::UI::NewRect(canvas, "Hand" + std::to_string(hand), Engine::UI::At(x, y, 116, 32));
      for (int card = 0; card < 5; ++card)
        Engine::UI::NewButton(h->gameObject(), "Card" + std::to_string(card), card % 2 ? "mini_back" : "mini_AS", "",
                              Engine::UI::At(-46.5f + 23.2f * static_cast<float>(card), 0, 21.5f, 30.1f));
      Engine::UI::NewText(h->gameObject(), "Result", "Two Pair", Engine::UI::At(0, -20, 116, 14), {.size = 11});
    }
  });
  engine.Step();
}

void BM_DrawHundredHandTableOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  HundredHandTable(engine);
  rig.ui->Draw();   // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
}
BENCHMARK(BM_DrawHundredHandTableOffscreen)->Unit(benchmark::kMillisecond);

void BM_DrawListOfHundredHandTable(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HundredHandTable(engine);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::UIDrawList::Collect());
}
BENCHMARK(BM_DrawListOfHundredHandTable)->Unit(benchmark::kMicrosecond);

// A full-screen opaque picture (the felt) blitted onto a 1280 x 720 target whose rows lie `state.range(0)` bytes
// past the picture's, modulo 4 KB: the cost must not depend on that offset. The buffers are placed by hand, as
// the allocator might place them.
void BM_BlitOpaqueRowsAtOffset(benchmark::State& state) {
  constexpr int kWidth = 1280, kHeight = 720, kPitch = kWidth * 4;
  constexpr size_t kBytes = static_cast<size_t>(kPitch) * kHeight;
  const size_t offset = static_cast<size_t>(state.range(0));
  std::vector<uint8_t> memory(2 * kBytes + 3 * 4096);
  uint8_t* base = memory.data() + (4096 - reinterpret_cast<uintptr_t>(memory.data()) % 4096);
  uint8_t* picture = base;
  uint8_t* target = base + (kBytes + 4095) / 4096 * 4096 + 4096 + offset;
  for (size_t i = 0; i < kBytes; ++i) picture[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(i * 7);
  const Engine::BlitRuns runs(picture, kWidth, kHeight);
  const Engine::BlitRuns::Target to{target, kPitch, 0, 0, kWidth, kHeight};
  for (auto _ : state) {
    runs.Blit(picture, to, 0, 0);
    benchmark::DoNotOptimize(target[kBytes / 2]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_BlitOpaqueRowsAtOffset)->Arg(0)->Arg(4)->Arg(16)->Arg(32)->Arg(48)->Arg(64)->Arg(128)->Arg(256)->Arg(1024)->Arg(2048)->Arg(4032)->Arg(4092)
    ->Unit(benchmark::kMicrosecond);

// A prize wheel turning over a felt: a 430-pixel disc and eleven turned segments (a plain box and a label each)
// on it, the disc a few degrees further on every frame, so no turned picture is ever drawn at the same angle twice.
void BM_DrawTurningWheelOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  Engine::GameObject* disc = nullptr;
  engine.LoadScene("Wheel", [&](Engine::Scene& s) {
    Engine::UI::NewCamera(s);
    Engine::GameObject* canvas = Engine::UI::NewCanvas(s, "Canvas");
    Engine::UI::NewImage(canvas, "Felt", "ui_felt", Engine::UI::Fill(), Engine::Color::FromBytes(190, 215, 255));
    disc = Engine::UI::NewImage(canvas, "Disc", "ui_circle", Engine::UI::At(0, 0, 430, 430), Engine::Color::FromBytes(250, 205, 40))->gameObject();
    for (int k = 0; k < 11; ++k) {
      const float degrees = 360.0f / 11 * static_cast<float>(k), radians = degrees * 3.14159265f / 180;
      Engine::GameObject* segment =
          Engine::UI::NewImage(disc, "Segment" + std::to_string(k), "ui_white", Engine::UI::At(142 * std::sin(radians), 142 * std::cos(radians), 100, 34),
                               Engine::Color::FromBytes(200, 30, 40))->gameObject();
      segment->transform.localEulerAngles.z = -degrees;
      Engine::UI::NewText(segment, "Prize", std::to_string(1000 * (k + 1)), Engine::UI::Fill(), {.size = 22});
    }
  });
  engine.Step();
  rig.ui->Draw();
  float angle = 0;
  for (auto _ : state) {
    angle += 7.3f;
    disc->transform.localEulerAngles.z = angle;
    rig.ui->Draw();
  }
}
BENCHMARK(BM_DrawTurningWheelOffscreen)->Unit(benchmark::kMillisecond);

// TurnedBlit alone: a 430-pixel disc (opaque, a soft rim, clear corners) drawn turned onto a 1280 x 720 target,
// a few degrees further each time.
void BM_TurnedBlitOfDisc(benchmark::State& state) {
  constexpr int kSide = 430, kWidth = 1280, kHeight = 720;
  std::vector<uint8_t> disc(static_cast<size_t>(kSide) * kSide * 4), target(static_cast<size_t>(kWidth) * kHeight * 4, 40);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float r = std::hypot(static_cast<float>(x) - kSide / 2.0f, static_cast<float>(y) - kSide / 2.0f);
      uint8_t* p = &disc[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5), p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = static_cast<uint8_t>(std::clamp((kSide / 2.0f - r) * 128, 0.0f, 255.0f));
    }
  const Engine::TurnedBlit::Source source{disc.data(), kSide, kSide, 0, 0, kSide, kSide};
  const Engine::BlitRuns::Target to{target.data(), kWidth * 4, 0, 0, kWidth, kHeight};
  const uint8_t white[4] = {255, 255, 255, 255};
  float angle = 0;
  for (auto _ : state) {
    angle += 7.3f;
    // Target to texel: about the target's centre, turned by the angle, onto the disc's centre.
    const Engine::Affine2 toSource = Engine::Affine2{1, 0, 0, 1, kSide / 2.0f, kSide / 2.0f} * Engine::Affine2::Rotation(angle) *
                                     Engine::Affine2{1, 0, 0, 1, -kWidth / 2.0f, -kHeight / 2.0f};
    Engine::TurnedBlit::Draw(source, toSource, to, white);
    benchmark::DoNotOptimize(target[target.size() / 2]);
  }
}
BENCHMARK(BM_TurnedBlitOfDisc)->Unit(benchmark::kMicrosecond);

}  // namespace
