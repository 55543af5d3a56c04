#include "app/AppHost.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"

int AppHost::RunHeadless(int frames, const std::function<bool()>& stop) {
  for (int i = 0; i < frames && !stop() && !Engine::Runtime::QuitRequested(); ++i) Engine::Runtime::Step(kFixedStep);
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
