// The cost of one frame of the loop with many updating components.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

namespace {

class Ticker : public Engine::Behaviour {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  Engine::Testing::Harness engine;
  const int count = static_cast<int>(state.range(0));
  engine.LoadScene("Bench", [count](Engine::Scene& s) {
    // A hundred components to an object, as a busy game screen has them spread over its objects.
    for (int i = 0; i < count / 100; ++i) {
      Engine::GameObject* go = s.CreateRoot("Object" + std::to_string(i));
      for (int j = 0; j < 100; ++j) go->AddComponent<Ticker>();
    }
  });
  engine.Step();  // the start step
  for (auto _ : state) Engine::Runtime::Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
