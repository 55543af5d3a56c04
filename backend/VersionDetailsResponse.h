#pragma once
// VersionDetailsResponse: whether the installed version is current, the update prompt, and the games the server
// hides. Kept in the plain store (Persistence::VersionDetails).
//
// Versions compare component by component as numbers: "2.7.10" is newer than "2.7.9" and older than "2.8". (Read
// as one integer with the dots removed, "2.7.10" would be 2710 against "2.8"'s 28, and an old app would count as
// up to date.) The latest version travels as a JSON number, so 2.71 and "2.7.1" are told apart only by the text the
// number is written as; see VersionComponents.
#include <string>
#include <vector>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class VersionDetailsResponse : public SuccessValidationResponse {
 public:
  bool isCurrent = false;
  bool isCritical = false;
  bool prompt = false;
  std::string upgradeStr;
  std::string upgradeUrl;
  float latestVersion = 0;
  std::string hidden;  // server game ids joined by "|"

  // Each piece of `hidden` as an integer (a piece that is no number gives 0); none for empty text.
  std::vector<int> HiddenGameIds() const;
  // latestVersion as culture-independent text ("2.8", "2.71"), the shortest that reads back as the same float.
  std::string latestAppVersion() const;
  static std::string InstalledAppVersion();
  // Installed >= latest, comparing the components as numbers (a missing component counts as 0: "2.8" equals
  // "2.8.0"); logs both versions.
  bool IsUpToDate() const;

  // The numeric components of a version text ("2.7.10" gives 2, 7, 10); a piece that is no number gives 0.
  static std::vector<int> VersionComponents(const std::string& version);
  // <0, 0, >0 as a is older, equal or newer than b.
  static int CompareVersions(const std::string& a, const std::string& b);

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(VersionDetailsResponse, success, isCurrent, isCritical, prompt,
                                              upgradeStr, upgradeUrl, latestVersion, hidden)
};

}  // namespace Common::Core::API
