#include "engine/audio/AudioLog.h"

#include <iterator>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
constexpr size_t kClipRoom = 64;
constexpr size_t kSourceRoom = 128;
std::vector<AudioLogEntry> entries;
std::vector<AudioLogEntry> spare;   // made ahead or dropped, kept for their buffers

// Empties the log into the spares.
void DropAll() {
  spare.insert(spare.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  entries.clear();
}
const bool registered = Statics::Register(DropAll);

// Room for one more: at capacity the oldest tenth goes (into the spares).
void MakeRoom() {
  if (entries.size() < AudioLog::kCapacity) return;
  constexpr auto kDropped = static_cast<std::ptrdiff_t>(AudioLog::kCapacity / 10);
  spare.insert(spare.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.begin() + kDropped));
  entries.erase(entries.begin(), entries.begin() + kDropped);
}
}  // namespace

void AudioLog::Record(AudioLogEntry entry) { Add() = std::move(entry); }

AudioLogEntry& AudioLog::Add() {
  MakeRoom();
  // Every entry the log holds is made at its first record, with room for a usual clip name and object path:
  // sounds recorded later (dozens a second on a busy table) allocate nothing.
  if (entries.capacity() < kCapacity) {
    entries.reserve(kCapacity);
    spare.resize(kCapacity - entries.size());
    for (AudioLogEntry& e : spare) {
      e.clip.reserve(kClipRoom);
      e.source.reserve(kSourceRoom);
    }
  }
  if (spare.empty()) return entries.emplace_back();
  entries.push_back(std::move(spare.back()));
  spare.pop_back();
  return entries.back();
}

const std::vector<AudioLogEntry>& AudioLog::Entries() { return entries; }

int AudioLog::PlayCount(std::string_view clip) {
  int n = 0;
  for (const AudioLogEntry& e : entries)
    if (e.clip == clip && e.kind != AudioLogKind::Stop) ++n;
  return n;
}

void AudioLog::Clear() { DropAll(); }

}  // namespace Engine
