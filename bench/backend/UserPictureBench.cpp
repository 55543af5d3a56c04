// The player's picture at start-up: what a start decodes from the store. A 4096 x 4096 PNG (a few tens of KB of
// flat colour) stored as it came was decoded at every start; the picture is now kept at its shown size, so a start
// decodes 120 x 120, and the large one is decoded and scaled down once.
#include <benchmark/benchmark.h>

#include <string>

#include "backend/Persistence.h"
#include "engine/io/Base64.h"
#include "engine/io/Texture2D.h"

namespace {

using Common::Core::API::Persistence;

Engine::Texture2D Picture(int side) {
  Engine::Texture2D picture(side, side, Engine::Color::FromBytes(40, 90, 200));
  for (int y = 0; y < side; y += 64)
    for (int x = 0; x < side; ++x) picture.SetPixel(x, y, Engine::Color::white());
  return picture;
}

// A start: the stored text decoded, stored as a PNG of the given side (the old store) or at the shown size.
void BM_StartDecodesTheStoredPicture(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string stored = side == Persistence::kUserImageSize
                                 ? Persistence::EncodeTextureAsBase64(Picture(side))
                                 : Engine::Base64::Encode(Picture(side).EncodePng());
  for (auto _ : state) benchmark::DoNotOptimize(Persistence::ConvertBase64ToTexture(stored, Persistence::kUserImageSize));
  state.counters["stored_bytes"] = static_cast<double>(stored.size());
}

// The one start that finds a large stored picture: decoded, scaled down and encoded again.
void BM_ALargeStoredPictureIsFittedOnce(benchmark::State& state) {
  const std::string stored = Engine::Base64::Encode(Picture(4096).EncodePng());
  for (auto _ : state) {
    auto picture = Persistence::ConvertBase64ToTexture(stored, Persistence::kUserImageSize);
    benchmark::DoNotOptimize(Persistence::EncodeTextureAsBase64(picture->FittedWithin(Persistence::kUserImageSize)));
  }
}

BENCHMARK(BM_StartDecodesTheStoredPicture)->Arg(4096)->Arg(Persistence::kUserImageSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ALargeStoredPictureIsFittedOnce)->Unit(benchmark::kMillisecond);

}  // namespace
