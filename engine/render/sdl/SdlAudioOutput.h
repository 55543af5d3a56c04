#pragma once
// Sound through SDL_mixer: a clip plays its sound file (<name>.ogg or .wav from the sound folders) when one
// exists, else its generated tone. Opening returns nothing when there is no audio device; the app then stays
// silent and keeps its audio log, which is never an error.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace Engine {

class SdlAudioOutput final : public AudioOutput {
 public:
  static std::unique_ptr<SdlAudioOutput> Open(std::vector<std::string> soundFolders);
  ~SdlAudioOutput() override;

  int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> samples;   // owned for generated tones
  };
  SdlAudioOutput() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  Mix_Chunk* LoadFile(const std::string& name);
  int ChannelOf(int voice) const;

  std::vector<std::string> folders_;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::map<int, int> voices_;          // voice -> channel
  std::vector<int> channelVoice_;      // channel -> the voice playing on it
  int lastVoice_ = 0;
  int frequency_ = 44100;
  int channels_ = 2;
  uint16_t format_ = 0;
};

}  // namespace Engine
