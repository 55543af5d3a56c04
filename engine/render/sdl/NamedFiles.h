#pragma once
// The files that may hold an asset called by name (a sprite's picture, a clip's sound): <name><extension> in each
// of the asset folders, most specific folder first. Names come from scenes and data, so only a plain file name
// is looked up, never a path.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NamedFiles {
 public:
  static bool IsPlainName(std::string_view name);
  // The existing files, folder by folder and, within a folder, in the order of the extensions: the caller takes
  // the first one it can read. None for a name that is not plain.
  static std::vector<std::filesystem::path> Existing(const std::vector<std::string>& folders, std::string_view name,
                                                     std::initializer_list<std::string_view> extensions);
};

}  // namespace Engine
