#pragma once
// What played: every play, one-shot and stop of every audio source, with the game time, the source's object path
// and the effective volume. Tests read it; headless runs keep it as the only trace of sound. It keeps the last
// kCapacity entries.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AudioLogKind { Play, OneShot, Stop };

struct AudioLogEntry {
  AudioLogKind kind = AudioLogKind::Play;
  std::string clip;
  std::string source;      // the object path of the AudioSource
  double time = 0;         // game time
  float volume = 1;        // effective (source × scale × listener; 0 when muted)
  float pitch = 1;
  bool loop = false;
};

class AudioLog {
 public:
  static constexpr size_t kCapacity = 1000;

  static void Record(AudioLogEntry entry);
  // A new last entry for the caller to fill: one dropped from the front before, when there is one, whose text
  // buffers serve again (a busy table plays dozens of sounds a second).
  static AudioLogEntry& Add();
  static const std::vector<AudioLogEntry>& Entries();
  // Plays and one-shots of that clip.
  static int PlayCount(std::string_view clip);
  static void Clear();
};

}  // namespace Engine
