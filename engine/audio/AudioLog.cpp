#include "engine/audio/AudioLog.h"

#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::vector<AudioLogEntry> entries;
const bool registered = Statics::Register([] { entries.clear(); });
}  // namespace

void AudioLog::Record(AudioLogEntry entry) {
  if (entries.size() >= kCapacity) entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kCapacity / 10));
  entries.push_back(std::move(entry));
}

const std::vector<AudioLogEntry>& AudioLog::Entries() { return entries; }

int AudioLog::PlayCount(std::string_view clip) {
  int n = 0;
  for (const AudioLogEntry& e : entries)
    if (e.clip == clip && e.kind != AudioLogKind::Stop) ++n;
  return n;
}

void AudioLog::Clear() { entries.clear(); }

}  // namespace Engine
