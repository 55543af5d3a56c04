#include "app/AppHost.h"

#include <filesystem>
#include <system_error>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/LoaderInterface.h"

namespace {

constexpr int kFirstClickFrame = 5;
constexpr int kFramesPerClick = 60;

// A press at the object's centre in this frame and its release in the next, as a mouse click would.
void PressAt(const std::string& path, int frame, int clickFrame) {
  if (frame != clickFrame && frame != clickFrame + 1) return;
  Engine::GameObject* object = Engine::GameObject::FindInScenes(path);
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  if (rect == nullptr) {
    if (frame == clickFrame) Engine::Log::Warning("quendral: nothing to click at ", path);
    return;
  }
  Engine::LayoutRebuilder::RebuildAll();
  if (frame == clickFrame) {
    Engine::Input::QueuePointerDown(0, rect->ScreenCenter());
  } else {
    Engine::Input::QueuePointerUp(0, rect->ScreenCenter());
  }
}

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
  if (!counting_ && (Loaded() || ++loadingFrames_ > kMaxLoadingFrames)) {
    if (loadingFrames_ > kMaxLoadingFrames) Engine::Log::Warning("quendral: still loading after ", kMaxLoadingFrames, " frames");
    counting_ = true;
  }
  if (!counting_) return std::nullopt;
  return counted_++;
}

int AppHost::RunHeadless(int frames, const std::function<bool()>& stop, const std::vector<std::string>& clicks,
                         bool fromStart) {
  FrameCount count(fromStart);
  while (!stop() && !Engine::Runtime::QuitRequested()) {
    if (const std::optional<int> frame = count.Next()) {
      if (*frame >= frames) break;
      for (size_t c = 0; c < clicks.size(); ++c)
        PressAt(clicks[c], *frame, kFirstClickFrame + kFramesPerClick * static_cast<int>(c));
    }
    Engine::Runtime::Step(kFixedStep);
  }
  return 0;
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
