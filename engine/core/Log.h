#pragma once
// The engine log: three levels to stderr, filtered by a minimum level. Tests capture it with LogCapture, which
// mutes stderr unless it is made to echo.
// Messages are plain English, often "Label: value"; Log::Info(a, b, c) joins its parts with Str.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Str.h"

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);

  template <class... Parts>
  static void Info(const Parts&... parts) { Write(LogLevel::Info, Str(parts...)); }
  template <class... Parts>
  static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Str(parts...)); }
  template <class... Parts>
  static void Error(const Parts&... parts) { Write(LogLevel::Error, Str(parts...)); }

  // Entries below the minimum level are dropped before they reach stderr or a capture.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();

  // The log-message callback: every entry that passes the level filter, whether or not a capture mutes it, in
  // writing order. A listener that writes to the log itself is not called again for that entry (no loop). Main
  // thread only, like the log. A statics reset removes every listener.
  static Event<LogLevel, const std::string&>& messageReceived();

  // Outside text (a link, a name a player typed) as a log line or a terminal may show it: at most maxBytes of it,
  // control characters, backslashes and bytes above 0x7e written as \xNN, and a cut text ending in "... (N bytes)".
  // Reply bodies are never logged, quoted or not: they can be any size and say anything.
  static constexpr size_t kQuoteBytes = 80;
  // An exception's message, which may carry what a parser was reading when it gave up.
  static constexpr size_t kQuoteErrorBytes = 240;
  static std::string Quote(std::string_view text, size_t maxBytes = kQuoteBytes);
};

// Collects every entry written while it lives (captures nest: the innermost one collects). Not thread-safe;
// the log is written from the main thread.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Whether some entry (of the given level, if any) contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* outer_;
  bool echo_;
};

}  // namespace Engine
