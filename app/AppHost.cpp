#include "app/AppHost.h"

#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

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

int AppHost::RunHeadless(int frames, const std::function<bool()>& stop, const std::vector<std::string>& clicks) {
  for (int i = 0; i < frames && !stop() && !Engine::Runtime::QuitRequested(); ++i) {
    for (size_t c = 0; c < clicks.size(); ++c) PressAt(clicks[c], i, kFirstClickFrame + kFramesPerClick * static_cast<int>(c));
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
