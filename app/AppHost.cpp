#include "app/AppHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Http.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/LoaderInterface.h"

namespace {

constexpr int kFirstClickFrame = 5;
constexpr int kFramesPerClick = 60;
// How long a click waits on the wall clock for its object to be shown. The run's own frames are fixed steps,
// but the backend answers on the wall clock: a button that appears once the server has answered (the side
// menu's online entries) may not be there yet at the frame the click was due, on a loaded machine.
constexpr double kClickWaitSeconds = 15.0;

Engine::RectTransform* ShownTarget(const std::string& path) {
  Engine::GameObject* object = Engine::GameObject::FindInScenes(path);
  if (object == nullptr || !object->activeInHierarchy()) return nullptr;
  return object->GetComponent<Engine::RectTransform>();
}

// The steps of a run (clicks, typing, keys), one a second from frame 5 on. A click is a press at the object's centre
// in one frame and its release in the next, as a mouse click would be; a key goes down in one frame and up in the
// next (with its modifier held over both); typed text arrives in one frame. A click whose object is not shown at
// its frame holds the count (the frames it waits are not counted, so the steps after it and the run's end keep
// their distance from it) and waits for it on the wall clock, up to kClickWaitSeconds; then it is logged and
// skipped.
class Steps {
 public:
  using Step = AppOptions::Step;
  explicit Steps(const std::vector<Step>& steps) : steps_(steps) {}

  // Before the step that makes the counted frame `frame`: true when that frame counts, false when the run waits
  // in it for a click's object.
  bool Before(int frame) {
    if (next_ >= steps_.size() || frame != kFirstClickFrame + kFramesPerClick * static_cast<int>(next_)) return true;
    const Step& step = steps_[next_];
    if (step.kind == Step::Kind::Type) {
      Engine::Input::QueueText(step.value);
      ++next_;
      return true;
    }
    if (step.kind == Step::Kind::Key) {
      if (step.modifier != Engine::KeyCode::None) Engine::Input::QueueKey(step.modifier, true);
      Engine::Input::QueueKey(step.key, true);
      released_ = step;
      ++next_;
      return true;
    }
    Engine::LayoutRebuilder::RebuildAll();
    if (const Engine::RectTransform* rect = ShownTarget(step.value)) {
      if (waiting_) Engine::Log::Info("quendral: ", step.value, " was shown after ", WaitedSeconds(), " s");
      waiting_ = false;
      pressedAt_ = rect->ScreenCenter();
      Engine::Input::QueuePointerDown(0, pressedAt_);
      released_ = step;
      ++next_;
      return true;
    }
    if (!waiting_) {
      waiting_ = true;
      waitingSince_ = Clock::now();
    }
    if (WaitedSeconds() < kClickWaitSeconds) {
      std::this_thread::sleep_for(std::chrono::duration<double>(AppHost::kFixedStep));
      return false;
    }
    Engine::Log::Warning("quendral: nothing to click at ", step.value, " (nothing shown there after ", kClickWaitSeconds,
                         " s; --list-clicks lists what can be clicked)");
    waiting_ = false;
    ++next_;
    return true;
  }
  // Before every step, counted or not: a press or a key is released in the next frame, even when a load it
  // started holds the count.
  void ReleaseAPress() {
    if (!released_) return;
    if (released_->kind == Step::Kind::Click) {
      Engine::Input::QueuePointerUp(0, pressedAt_);
    } else {
      Engine::Input::QueueKey(released_->key, false);
      if (released_->modifier != Engine::KeyCode::None) Engine::Input::QueueKey(released_->modifier, false);
    }
    released_.reset();
  }

 private:
  using Clock = std::chrono::steady_clock;
  double WaitedSeconds() const { return std::chrono::duration<double>(Clock::now() - waitingSince_).count(); }

  const std::vector<Step>& steps_;
  size_t next_ = 0;
  std::optional<Step> released_;   // the press or key to let go of in the next frame
  Engine::Vector2 pressedAt_{};
  bool waiting_ = false;
  Clock::time_point waitingSince_{};
};

}  // namespace

bool AppHost::Loaded() {
  using Common::Core::Loading::New::Loader;
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  if (active == nullptr || active->name() == SceneRegistry::kStartupScene || active->name() == Loader::MemoryFlushSceneName())
    return false;
  const Loader* loader = Loader::Instance();
  if (loader == nullptr) return true;   // a scene opened by itself: its own load is all there is
  if (loader->IsLoadSlotTaken()) return false;
  const auto* screen = loader->Interface();
  return screen == nullptr || !screen->trackedPanel || !screen->trackedPanel->activeInHierarchy();
}

std::optional<int> AppHost::FrameCount::Next() {
  if (fromStart_) return counted_++;
  if (Loaded()) {
    loadingFrames_ = 0;
    return counted_++;
  }
  // Any load, the first or one a click started (a game launched from the hub polls the backend behind its
  // loading screen, on the wall clock), holds the count; one that does not end is counted through after a while.
  if (++loadingFrames_ <= kMaxLoadingFrames) return std::nullopt;
  if (loadingFrames_ == kMaxLoadingFrames + 1) Engine::Log::Warning("quendral: still loading after ", kMaxLoadingFrames, " frames");
  return counted_++;
}

int AppHost::RunHeadless(int frames, const std::function<bool()>& stop, const std::vector<AppOptions::Step>& steps,
                         bool fromStart) {
  FrameCount count(fromStart);
  Steps pressing(steps);
  while (!stop() && !Engine::Runtime::QuitRequested()) {
    pressing.ReleaseAPress();
    if (const std::optional<int> frame = count.Next()) {
      if (*frame >= frames) break;
      if (!pressing.Before(*frame)) count.Hold();
    } else if (Engine::Http::InFlight() > 0) {
      // A load waiting on the backend waits as a player's would, on the wall clock: its time-outs are game time.
      std::this_thread::sleep_for(std::chrono::duration<double>(kFixedStep));
    }
    // The machine's own work (file reads, image decoding) ends within the frame that asked for it, however loaded
    // the machine: a run of fixed steps shows the same frames on a slow one. Only the network keeps its wall time.
    Engine::BackgroundQueue::Drain();
    Engine::Runtime::Step(kFixedStep);
  }
  return 0;
}

void AppHost::PrintClickables() {
  Engine::LayoutRebuilder::RebuildAll();
  for (const Engine::Selectable* control : Engine::Selectable::allSelectables()) {
    if (!control->IsActive() || !control->IsInteractable()) continue;
    const auto* rect = control->gameObject()->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) continue;
    // A click lands at the centre: a control off the screen there (a menu slid out) or covered (by a pop-up, a
    // form) would not get it.
    const Engine::Vector2 centre = rect->ScreenCenter();
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(Engine::Screen::width()) ||
        centre.y >= static_cast<float>(Engine::Screen::height()))
      continue;
    const Engine::GameObject* hit = Engine::EventSystem::Raycast(centre).gameObject.Get();
    if (hit != nullptr && hit->IsChildOf(control->gameObject()))
      std::printf("%s\n", control->gameObject()->Path().c_str());
  }
}

std::vector<std::string> AppHost::AssetFolders(std::string_view kind) {
  namespace fs = std::filesystem;
  std::vector<std::string> folders;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> roots{fs::current_path(ec) / "assets"};
  if (!exe.empty()) {
    roots.push_back(exe.parent_path() / "assets");
    roots.push_back(exe.parent_path().parent_path() / "assets");
  }
  for (const fs::path& root : roots) {
    const fs::path folder = root / kind;
    if (fs::is_directory(folder, ec)) folders.push_back(folder.string());
  }
  return folders;
}
