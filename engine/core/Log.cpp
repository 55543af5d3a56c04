/*
 * Passes each entry that clears the level filter to the innermost capture, then to stderr unless
 * that capture mutes it, then to the listeners. The level, the active capture and the listeners
 * are file-wide state with no lock. Captures form a stack through outer_, so they must end in the
 * reverse order of their making.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
LogLevel minimumLevel = LogLevel::Info;
LogCapture* activeCapture = nullptr;
Event<LogLevel, const std::string&> listeners;
bool notifying = false;

// A reset leaves activeCapture alone: it points at a living LogCapture, whose destructor puts the
// outer one back.
const bool registered = Statics::Register([] {
  minimumLevel = LogLevel::Info;
  listeners.Clear();
});

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level < minimumLevel) return;
  bool echo = true;
  if (activeCapture) {
    activeCapture->entries_.push_back({level, std::string(message)});
    echo = activeCapture->echo_;
  }
  if (echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  if (!notifying && !listeners.Empty()) {
    // The destructor clears the flag even if a listener throws; otherwise no listener would be
    // called again.
    struct Guard {
      Guard() { notifying = true; }
      ~Guard() { notifying = false; }
    } guard;
    listeners.Raise(level, std::string(message));
  }
}

Event<LogLevel, const std::string&>& Log::messageReceived() { return listeners; }

std::string Log::Quote(std::string_view text, size_t maxBytes) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const std::string_view shown = text.substr(0, maxBytes);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // A newline (0x0a) comes out as \x0a. Backslash is escaped too, so text that already holds
    // those four characters can't pass for an escaped newline. maxBytes counts input bytes, so the
    // result can be four times as long, plus the suffix.
    if (byte < 0x20 || byte > 0x7e || c == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  if (shown.size() < text.size()) out += Str("... (", text.size(), " bytes)");
  return out;
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }
LogLevel Log::MinimumLevel() { return minimumLevel; }

LogCapture::LogCapture(bool echo) : outer_(activeCapture), echo_(echo) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = outer_; }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level;
  return n;
}

}  // namespace Engine
