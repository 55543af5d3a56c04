#pragma once
// ConfigFile: one settings file of this installation in the data folder, a JSON object of text values (the ads
// application key, the support webhooks). The files are the deployment's, written owner-only by whoever sets
// the installation up; their values may be secrets, so nothing here logs a value, only the file and key names.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Community {

class ConfigFile {
 public:
  ConfigFile() = delete;

  // The text members of the file's object by key (members of other kinds are left out with a warning);
  // nullopt when there is no such file, or it is not a JSON object (also warned about).
  static std::optional<std::map<std::string, std::string>> Read(std::string_view fileName);
};

}  // namespace Common::Community
