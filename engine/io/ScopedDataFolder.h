#pragma once
// A fresh, empty data folder for the life of the object (tests): made under the system's temporary folder, set
// as Paths::DataFolder, and on destruction the earlier folder is restored and this one removed with everything
// in it (after the background queue has finished its writes). Make it after the test's Harness, so that the
// store it opens belongs to this folder.
#include <filesystem>

namespace Engine {

class ScopedDataFolder {
 public:
  ScopedDataFolder();
  ~ScopedDataFolder();
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace Engine
