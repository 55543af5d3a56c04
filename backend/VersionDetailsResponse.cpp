/*
 * Splits the reply's texts into integers to list hidden games and to decide whether the installed
 * version is current. IsUpToDate turns the float latestVersion into text, and CompareVersions
 * splits both versions at the dots and compares them numerically.
 */
#include "backend/VersionDetailsResponse.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "backend/NumberText.h"
#include "engine/core/Log.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Core::API {

std::vector<int> VersionDetailsResponse::HiddenGameIds() const {
  std::vector<int> ids;
  if (hidden.empty()) return ids;
  // A malformed piece keeps its place: "12|x|7" gives 12, 0, 7.
  for (const std::string& piece : SplitAt(hidden, '|')) ids.push_back(ParseIntOr(piece));
  return ids;
}

std::string VersionDetailsResponse::latestAppVersion() const {
  // The shortest text that reads back as the same float, without the locale's decimal mark.
  char buffer[32];
  // The float overload matters: widened to double, 2.71 would print as 2.7100000381469727.
  // to_chars writes no terminating null, so the string is built from the range up to end.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, latestVersion);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string VersionDetailsResponse::InstalledAppVersion() { return AppConstants::Version; }

std::vector<int> VersionDetailsResponse::VersionComponents(const std::string& version) {
  std::vector<int> components;
  for (const std::string& piece : SplitAt(version, '.')) components.push_back(ParseIntOr(piece));
  return components;
}

int VersionDetailsResponse::CompareVersions(const std::string& a, const std::string& b) {
  const std::vector<int> left = VersionComponents(a);
  const std::vector<int> right = VersionComponents(b);
  const size_t count = std::max(left.size(), right.size());
  for (size_t i = 0; i < count; ++i) {
    const int l = i < left.size() ? left[i] : 0;
    const int r = i < right.size() ? right[i] : 0;
    // The first difference decides: for 2.7.10 against 2.8, 7 < 8 returns -1 and the 10 is never
    // compared.
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

bool VersionDetailsResponse::IsUpToDate() const {
  const std::string installed = InstalledAppVersion();
  const std::string latest = latestAppVersion();
  Engine::Log::Info("Installed version: ", installed, " Latest version: ", Engine::Log::Quote(latest));
  return CompareVersions(installed, latest) >= 0;
}

}  // namespace Common::Core::API
