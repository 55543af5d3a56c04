// The lobby chat's screen while 4,000 messages arrive: all in one frame, a hundred a frame, and as one history
// of 4,000 lines. Each run reports its longest frame (longest_frame_ms; the goal is under 50 ms) with the UI
// drawn offscreen as the app draws it (where an offscreen renderer exists), and the lines the screen keeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "community/chat/ChatInterface.h"
#include "community/chat/ChatWrapper.h"
#include "community/chat/LobbyChatScene.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#ifdef QUENDRAL_OFFSCREEN
#include "engine/render/OffscreenRenderer.h"
#endif

namespace {

using Common::Mother::Universal::Game::Chat::LobbyChatScene;
using UpdatedChat::ChatMessageData;
using UpdatedChat::ChatWrapper;
using Clock = std::chrono::steady_clock;

constexpr int kMessages = 4000;

ChatMessageData Message(int i) {
  return {"Player" + std::to_string(i % 37), "Held the three to the royal and caught the flush, line " + std::to_string(i)};
}

// The chat scene (screen and controller, no session: the events come as the socket hands them to the main thread).
struct ChatRig {
  ChatRig() {
#ifdef QUENDRAL_OFFSCREEN
    view = std::make_unique<Engine::OffscreenRenderer>();
    if (view->ready()) view->DrawEachFrame();
#endif
    engine.LoadScene(LobbyChatScene::kName, LobbyChatScene::Build);
    engine.Step(2);
  }
  // One frame in which `arrive` runs first, as the dispatcher's steps do; its time in milliseconds.
  template <class Arrive>
  double Frame(Arrive arrive) {
    const Clock::time_point start = Clock::now();
    arrive();
    engine.Step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  size_t Kept() const {
    const auto* screen = engine.Find("Chat/ChatWindow")->GetComponent<ChatInterface>();
    return screen->messages.size();
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
#ifdef QUENDRAL_OFFSCREEN
  std::unique_ptr<Engine::OffscreenRenderer> view;
#endif
};

void Report(benchmark::State& state, double longest, size_t kept) {
  state.counters["longest_frame_ms"] = longest;
  state.counters["lines_kept"] = static_cast<double>(kept);
}

void BM_ChatLiveMessages(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  double longest = 0;
  size_t kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChatRig rig;
    state.ResumeTiming();
    for (int sent = 0; sent < kMessages;) {
      longest = std::max(longest, rig.Frame([&] {
        for (int i = 0; i < perFrame && sent < kMessages; ++i, ++sent) ChatWrapper::chatMessageReceived.Raise(Message(sent));
      }));
    }
    longest = std::max(longest, rig.Frame([] {}));  // the frame that destroys what the last one let go
    kept = rig.Kept();
  }
  Report(state, longest, kept);
}
BENCHMARK(BM_ChatLiveMessages)->Arg(kMessages)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChatHistoryOf4000Lines(benchmark::State& state) {
  std::vector<ChatMessageData> history;
  for (int i = 0; i < kMessages; ++i) history.push_back(Message(i));
  double longest = 0;
  size_t kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChatRig rig;
    state.ResumeTiming();
    longest = std::max(longest, rig.Frame([&] { ChatWrapper::onHistoryReceived.Raise(history); }));
    longest = std::max(longest, rig.Frame([] {}));
    kept = rig.Kept();
  }
  Report(state, longest, kept);
}
BENCHMARK(BM_ChatHistoryOf4000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
