#pragma once
// The backend's addresses as settings of this installation: the website root that every API and page address
// starts with, and the app's page in the store. No backend is configured by default, and the app then runs
// offline: the connection check fails at once without a request and every backend call answers "FAIL".
//
// Sources, later ones winning: the file "backend.json" in the data folder, then the command-line flag
//   { "baseServerUrl": "https://backend.example/", "storeUrl": "https://play.google.com/store/apps/details?id=...",
//     "scoreDigestFirstText": "<7 characters>", "scoreDigestSecondText": "<3 characters>",
//     "geoDataUrl": "https://geo.example/json", "cloudProfileUrl": "https://profiles.example/",
//     "cloudProfileToken": "<the backend's token for the profile store>" }
//   quendral --backend https://backend.example/
// The two digest texts are a secret the app shares with the backend (the score post's integrity digest); without
// them no round is posted. The file is the installation's, kept owner-only like the app's other settings files;
// nothing here logs a secret.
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
  // The score digest's two fixed texts (7 and 3 characters); nullopt when taken, else why not. Two empty texts
  // clear them.
  static std::optional<std::string> SetScoreDigestTexts(std::string_view first, std::string_view second);
  static bool HasScoreDigestTexts();
  static const std::string& ScoreDigestFirstText();
  static const std::string& ScoreDigestSecondText();
  // The IP-geolocation service (answers JSON with "countryCode"); empty: no lookup.
  static std::optional<std::string> SetGeoDataUrl(std::string_view url);
  static const std::string& GeoDataUrl();
  // The cloud profile store's REST root (ending in "/") and the token sent with its requests; empty: none.
  static std::optional<std::string> SetCloudProfileUrl(std::string_view url);
  static const std::string& CloudProfileUrl();
  static void SetCloudProfileToken(std::string_view token);
  static const std::string& CloudProfileToken();
  // Back to the defaults: no backend, the default store page, no digest texts, no geolocation or profile store.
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
