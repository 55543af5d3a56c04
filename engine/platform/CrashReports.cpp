/*
 * Stores each crash text in a file named after its time stamp, and that stamp is the key
 * throughout: Record writes to the path built from it, List reads it back from the file name, and
 * Remove builds the same path again. Nothing is kept in memory, so each List reads the folder
 * anew.
 */
#include "engine/platform/CrashReports.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Engine {

namespace {

std::filesystem::path Folder() { return Paths::DataFolder() / "crash-reports"; }

std::filesystem::path FileOf(int64_t stamp) { return Folder() / (std::to_string(stamp) + ".txt"); }

std::string TimeText(int64_t unixMilliseconds) {
  // Whole seconds only: 1500 gives 1 and the text "1970-01-01 00:00:01".
  const std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

}  // namespace

std::vector<CrashReport> CrashReports::List() {
  std::vector<CrashReport> reports;
  for (const std::filesystem::path& file : Files::List(Folder())) {
    if (file.extension() != ".txt") continue;
    const std::string stem = file.stem().string();
    int64_t stamp = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), stamp);
    // The whole name must be a number; "17a.txt" stops at the "a" and is skipped.
    if (error != std::errc() || end != stem.data() + stem.size()) continue;
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) continue;
    reports.push_back({stamp, TimeText(stamp), std::move(*text)});
  }
  // Sorted by number, since names compared as text would put 1000 before 999.
  std::sort(reports.begin(), reports.end(),
            [](const CrashReport& a, const CrashReport& b) { return a.unixMilliseconds < b.unixMilliseconds; });
  return reports;
}

bool CrashReports::Record(std::string_view text) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return Record(text, now.count());
}

bool CrashReports::Record(std::string_view text, int64_t unixMilliseconds) {
  if (!Files::CreateDirectory(Folder(), Files::Access::OwnerOnly)) return false;
  return Files::WriteAtomic(FileOf(unixMilliseconds), text, Files::Access::OwnerOnly);
}

bool CrashReports::Remove(const CrashReport& report) {
  // Only the stamp counts here; the report's time and text are not compared.
  const std::filesystem::path file = FileOf(report.unixMilliseconds);
  return Files::Exists(file) && Files::Delete(file);
}

}  // namespace Engine
