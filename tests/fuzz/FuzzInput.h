#pragma once
// The one entry point every fuzz target defines (libFuzzer's), and the input as text. A target answers 0 and
// stops the process (a sanitizer report, a failed FuzzCheck) on a fault; what it must never do is crash, hang or
// read out of bounds on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An invariant of the parser under test; its failure is a finding like a crash.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
  std::abort();
}

// The engine log while one input runs: kept from stderr (parsers warn about what they refuse), and checked
// when the input is done: whatever was written must stay a log line, with no control byte but the line breaks
// of our own messages, and bounded.
class QuietLog {
 public:
  QuietLog() { Capture().Clear(); }
  ~QuietLog() {
    for (const Engine::LogEntry& entry : Capture().Entries()) {
      Check(entry.message.size() <= 1024, "a log line is bounded");
      for (const char c : entry.message)
        Check(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "no control byte reaches the log");
    }
    Capture().Clear();
  }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  static Engine::LogCapture& Capture() {
    static Engine::LogCapture capture;
    return capture;
  }
};

}  // namespace Fuzz
