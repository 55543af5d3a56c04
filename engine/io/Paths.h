#pragma once
// Where the app keeps its data and finds its assets.
//
// - The data folder holds the stored settings, caches and downloaded files. It defaults to
//   $XDG_DATA_HOME/quendral (or ~/.local/share/quendral when XDG_DATA_HOME is unset or relative) and is set from
//   the command line (--data) or by tests (ScopedDataFolder). It is process configuration, not world state: a
//   statics reset leaves it alone.
// - The assets folder is the repository's assets/ folder, compiled in, unless set.
// Neither folder is created here; the services that write create what they need.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class Paths {
 public:
  static std::filesystem::path DataFolder();
  // An empty path returns to the default.
  static void SetDataFolder(const std::filesystem::path& folder);
  static std::filesystem::path DefaultDataFolder();
  // Rises whenever the data folder changes, so that open stores know to reopen.
  static uint64_t DataFolderGeneration();

  static std::filesystem::path AssetsFolder();
  static void SetAssetsFolder(const std::filesystem::path& folder);

  // A path inside a base folder from a relative name that comes from outside ("WebImageCache/abc", an asset
  // address): nullopt when it is empty, absolute, or climbs out of the folder with "..".
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& base, std::string_view relative);
};

}  // namespace Engine
