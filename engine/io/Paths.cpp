/*
 * Answers where the data and assets folders are, and turns names from outside into paths below a
 * base folder. Each folder is either set explicitly or filled in on first request, and one mutex
 * guards both along with the generation counter. Path checks work on the text of the name alone.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>

#include <pwd.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
// Written at start-up or by tests on the main thread, read by the file worker: a mutex keeps the reads whole.
std::mutex mutex;
fs::path dataFolder;
fs::path assetsFolder;
uint64_t generation = 1;

// An empty HOME counts as unset; the password entry comes next, then the temporary folder.
fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}
}  // namespace

fs::path Paths::DefaultDataFolder() {
  // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "quendral";
  return HomeFolder() / ".local" / "share" / "quendral";
}

fs::path Paths::DataFolder() {
  std::lock_guard lock(mutex);
  // DefaultDataFolder must stay free of the lock, as this mutex is not recursive. Filling in the
  // default leaves the generation alone.
  if (dataFolder.empty()) dataFolder = DefaultDataFolder();
  return dataFolder;
}

void Paths::SetDataFolder(const fs::path& folder) {
  std::lock_guard lock(mutex);
  std::error_code ec;
  dataFolder = folder.empty() ? DefaultDataFolder() : fs::absolute(folder, ec);
  // On failure fs::absolute returns an empty path, so the folder is kept as given.
  if (ec) dataFolder = folder;
  ++generation;
}

uint64_t Paths::DataFolderGeneration() {
  std::lock_guard lock(mutex);
  return generation;
}

fs::path Paths::AssetsFolder() {
  std::lock_guard lock(mutex);
  if (assetsFolder.empty()) assetsFolder = QUENDRAL_ASSETS_DIR;
  return assetsFolder;
}

void Paths::SetAssetsFolder(const fs::path& folder) {
  std::lock_guard lock(mutex);
  assetsFolder = folder.empty() ? fs::path(QUENDRAL_ASSETS_DIR) : folder;
}

std::optional<fs::path> Paths::Inside(const fs::path& base, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  // Normalising first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and is
  // refused below.
  const fs::path rel = fs::path(relative).lexically_normal();
  if (rel.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  // "a/.." normalises to ".", which would name the base itself.
  if (rel == ".") return std::nullopt;
  return base / rel;
}

}  // namespace Engine
