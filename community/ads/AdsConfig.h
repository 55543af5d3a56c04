#pragma once
// AdsConfig: the ads SDK's application key, a setting of this installation and never a value in the code. It is
// the ads provider's key of the app, 8 lower-case hexadecimal digits, read from "ads.json" in the data folder:
//   { "appKey": "0a1b2c3d" }
// Without a key (no file, no member, or a value of another form, which is reported) the ads SDK is not
// initialised and no advert is shown; the rest of the app is unaffected.
//
// Process configuration like the backend's addresses: a statics reset leaves it alone (tests set and clear it).
#include <optional>
#include <string>
#include <string_view>

namespace Common::Core::Advertising {

class AdsConfig {
 public:
  AdsConfig() = delete;

  static constexpr std::string_view kFileName = "ads.json";
  static constexpr size_t kAppKeyLength = 8;

  // Reads the file in the data folder; a refused value is logged (without the value) and leaves no key.
  static void Load();
  // nullopt when taken, else why not; an empty text clears the key.
  static std::optional<std::string> SetAppKey(std::string_view key);
  static const std::string& AppKey();
  static bool HasAppKey() { return !AppKey().empty(); }
};

}  // namespace Common::Core::Advertising
