#pragma once
// The backend's addresses as settings of this installation: the website root that every API and page address
// starts with, and the app's page in the store. No backend is configured by default, and the app then runs
// offline: the connection check fails at once without a request and every backend call answers "FAIL".
//
// Sources, later ones winning: the file "backend.json" in the data folder, then the command-line flag
//   { "baseServerUrl": "https://backend.example/", "storeUrl": "https://play.google.com/store/apps/details?id=..." }
//   quendral --backend https://backend.example/
// A refused value is reported and leaves the earlier one in place, so a typo never points the app somewhere
// unintended.
//
// This is process configuration, not world state: a statics reset leaves it alone (tests set and clear it).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Core::API {

class BackendConfig {
 public:
  BackendConfig() = delete;

  static constexpr std::string_view kFileName = "backend.json";
  static constexpr std::string_view kDefaultStoreUrl =
      "https://play.google.com/store/apps/details?id=com.quendral.videopoker";

  // Reads the file in the data folder, then applies the flag's value (empty: no flag). Answers the problems
  // found, each also logged as a warning; an empty list means every given value was taken. Logs the outcome
  // ("Backend: <root>" or that the app runs offline).
  static std::vector<std::string> Load(std::string_view commandLineBaseUrl = {});

  // Checks and sets the website root: nullopt when taken, else why not. An empty text clears it (offline).
  static std::optional<std::string> SetBaseServerUrl(std::string_view url);
  static const std::string& BaseServerUrl();
  static std::optional<std::string> SetStoreUrl(std::string_view url);
  static const std::string& StoreUrl();
  // Back to the defaults: no backend, the default store page.
  static void Reset();

  // An absolute https address with a host (plain http only to a loopback host, as the transport allows), without
  // user name, password, query, fragment, blanks or control characters; a missing final "/" is added. The text of
  // the error otherwise.
  struct Checked {
    std::string url;
    std::string error;
  };
  static Checked NormalizeBaseUrl(std::string_view url);
};

}  // namespace Common::Core::API
