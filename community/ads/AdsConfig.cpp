/*
 * Holds one process-wide key string, filled from the settings file by Load or directly by
 * SetAppKey. Both ways go through SetAppKey's check, so the stored key is either empty or well
 * formed.
 */
#include "community/ads/AdsConfig.h"

#include <algorithm>

#include "community/ConfigFile.h"
#include "engine/core/Log.h"

namespace Common::Core::Advertising {

namespace {
// Built on first use, so a caller that runs during static initialisation still finds it ready.
std::string& Key() {
  static std::string key;
  return key;
}
}  // namespace

void AdsConfig::Load() {
  Key().clear();
  const auto values = Common::Community::ConfigFile::Read(kFileName);
  if (!values) return;
  const auto found = values->find("appKey");
  if (found == values->end()) return;
  if (const std::optional<std::string> problem = SetAppKey(found->second))
    Engine::Log::Warning("AdsConfig: ", kFileName, ": ", *problem);
}

std::optional<std::string> AdsConfig::SetAppKey(std::string_view key) {
  const bool hexDigits = std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
  // A refusal here keeps the earlier key; Load ends without one because it clears first.
  if (!key.empty() && (key.size() != kAppKeyLength || !hexDigits))
    return "the ads application key must be 8 lower-case hexadecimal digits";
  Key() = std::string(key);
  return std::nullopt;
}

const std::string& AdsConfig::AppKey() { return Key(); }

}  // namespace Common::Core::Advertising
