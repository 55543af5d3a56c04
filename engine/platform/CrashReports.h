#pragma once
// CrashReports: the reports of crashes of earlier runs, each a time and a text, kept as one owner-only file per
// report in the data folder's "crash-reports" folder (a crash text can hold what the player typed). The app's
// failure path records one with Record; the developer tools list, log and remove them.
//
// A file that cannot be read is left out of the list; its time comes from its name (Unix milliseconds, UTC).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CrashReport {
  int64_t unixMilliseconds = 0;
  std::string time;  // "2026-12-27 23:05:22" (UTC)
  std::string text;
};

class CrashReports {
 public:
  // Stored oldest first.
  static std::vector<CrashReport> List();
  // Stores a report stamped now (or at the given time); false when it cannot be written.
  static bool Record(std::string_view text);
  static bool Record(std::string_view text, int64_t unixMilliseconds);
  // Deletes the stored report of that stamp; false when there is none.
  static bool Remove(const CrashReport& report);
};

}  // namespace Engine
