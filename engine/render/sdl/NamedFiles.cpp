/*
 * Tests an asset name, then probes the disk once for each pair of folder and extension.
 */
#include "engine/render/sdl/NamedFiles.h"

namespace Engine {

bool NamedFiles::IsPlainName(std::string_view name) {
  // Two dots in a row are refused anywhere: "a..b" fails, "card.v2" passes.
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::vector<std::filesystem::path> NamedFiles::Existing(const std::vector<std::string>& folders, std::string_view name,
                                                        std::initializer_list<std::string_view> extensions) {
  std::vector<std::filesystem::path> found;
  if (!IsPlainName(name)) return found;
  for (const std::string& folder : folders) {
    for (std::string_view extension : extensions) {
      // Joined as plain text, so an extension has to bring its own dot.
      std::filesystem::path path = std::filesystem::path(folder) / (std::string(name) + std::string(extension));
      // With ec, a missing folder or failed lookup gives false instead of throwing, and the search
      // goes on.
      std::error_code ec;
      if (std::filesystem::is_regular_file(path, ec)) found.push_back(std::move(path));
    }
  }
  return found;
}

}  // namespace Engine
