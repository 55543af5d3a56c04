/*
 * Turns one JSON file of the data folder into a map of its text members, keeping no state: each
 * call reads the disk again.
 */
#include "community/ConfigFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace Common::Community {

std::optional<std::map<std::string, std::string>> ConfigFile::Read(std::string_view fileName) {
  const auto path = Engine::Paths::DataFolder() / std::string(fileName);
  // A missing file returns silently; one that is present but unreadable or malformed reaches the
  // warning below.
  if (!Engine::Files::Exists(path)) return std::nullopt;
  const std::optional<std::string> text = Engine::Files::ReadText(path);
  std::optional<Engine::JsonValue> value = text ? Engine::Json::Parse(*text) : std::nullopt;
  if (!value || !value->is_object()) {
    Engine::Log::Warning("ConfigFile: ", fileName, " is not a JSON object; its settings are not used");
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, member] : value->items()) {
    // Null members are dropped silently: {"a":"x","b":null,"c":3} yields only a, with a warning
    // for c.
    if (member.is_string())
      values[key] = member.get<std::string>();
    else if (!member.is_null())
      Engine::Log::Warning("ConfigFile: ", fileName, " holds ", key, " as something other than a text; left out");
  }
  return values;
}

}  // namespace Common::Community
