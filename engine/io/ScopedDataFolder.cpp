/*
 * Points the data folder at a newly made one for the object's life, then undoes that in the
 * destructor.
 */
#include "engine/io/ScopedDataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/io/BackgroundQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Engine {

ScopedDataFolder::ScopedDataFolder() : previous_(Paths::DataFolder()) {
  // mkdtemp writes the chosen name over the X's in place, so the pattern must be a modifiable
  // string.
  std::string pattern = (std::filesystem::temp_directory_path() / "quendral-data-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("ScopedDataFolder: can't make a temporary folder");
  path_ = pattern;
  Paths::SetDataFolder(path_);
}

ScopedDataFolder::~ScopedDataFolder() {
  BackgroundQueue::Drain();
  Paths::SetDataFolder(previous_);
  Files::DeleteDirectoryTree(path_);
}

}  // namespace Engine
