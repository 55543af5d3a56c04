/*
 * Plays clips through SDL_mixer and names a playing sound by a voice number. Open starts the
 * device, reads the format it really got and loads the sound files up front; Play gets a chunk
 * from ChunkFor, which tries LoadFile first and renders a tone otherwise, both keeping their
 * results in sounds_. The other calls find the channel again through ChannelOf, which checks
 * voices_ against channelVoice_, so a voice whose channel has gone to a later sound is ignored.
 */
#include "engine/render/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/NamedFiles.h"

namespace Engine {

namespace {
constexpr int kChannels = 32;

// Clamped first, since SDL_mixer takes a negative volume as a query and changes nothing. 0.5 gives
// 64 of 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Standard error sent nowhere while it lives. The sound libraries under SDL print their own lines when they look
// for a device that isn't there (eight from ALSA alone); what went wrong still reaches SDL_GetError, and the app
// says it once in its own words.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the old descriptor was saved, as it couldn't be put back otherwise. The
    // change holds for the whole process, other threads included.
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::vector<std::string> soundFolders) {
  std::string failure;
  {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else {
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        failure = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  // Outside the block above, so standard error is back before anything is logged.
  if (!failure.empty()) {
    Log::Info("Audio: no sound device (", failure, "); sounds are logged only");
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  out->folders_ = std::move(soundFolders);
  int channels = 0;
  // The device may differ from what was asked, and both tone rendering and clip lengths depend on
  // the real values.
  Mix_QuerySpec(&out->frequency_, &out->format_, &channels);
  out->channels_ = std::max(1, channels);
  Mix_AllocateChannels(kChannels);
  out->channelVoice_.assign(kChannels, 0);
  // Sound files tell their clips how long they are.
  for (const std::string& folder : out->folders_) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".ogg" && ext != ".wav") continue;
      const std::string name = entry.path().stem().string();
      if (Mix_Chunk* chunk = out->LoadFile(name)) {
        // 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so at 44100 Hz a chunk of 176400 bytes
        // lasts 1 second.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(out->format_) / 8 * out->channels_;
        AudioClip::Register(name, static_cast<float>(chunk->alen) / static_cast<float>(out->frequency_ * bytesPerFrame));
      }
    }
  }
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Channels stop before their chunks are freed, and chunks are freed before the device closes.
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_)
    if (sound->chunk) Mix_FreeChunk(sound->chunk);
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::LoadFile(const std::string& name) {
  const std::string key = "file:" + name;
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second->chunk;
  Mix_Chunk* chunk = nullptr;
  for (const std::filesystem::path& path : NamedFiles::Existing(folders_, name, {".ogg", ".wav"})) {
    chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk) break;
    Log::Warning("Audio: could not read ", path.string(), ": ", Mix_GetError());
  }
  auto sound = std::make_unique<Sound>();
  sound->chunk = chunk;
  // A null chunk is kept too, so a name without a readable file is searched for once.
  sounds_[key] = std::move(sound);
  return chunk;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClip& clip, float pitch) {
  if (Mix_Chunk* file = LoadFile(clip.name)) return file;
  // Pitches are told apart to a hundredth: 1.0 and 1.004 both give 100 and share the tone rendered
  // first.
  const int cents = static_cast<int>(std::lround(std::abs(pitch) * 100));
  const std::string key = "tone:" + clip.name + ":" + std::to_string(clip.length) + ":" + std::to_string(cents);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second->chunk;
  const std::vector<float> mono = ToneSynth::Render(clip, frequency_, pitch);
  auto sound = std::make_unique<Sound>();
  const size_t frames = mono.size();
  if (format_ == AUDIO_F32SYS) {
    sound->samples.resize(frames * static_cast<size_t>(channels_) * sizeof(float));
    auto* out = reinterpret_cast<float*>(sound->samples.data());
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels_; ++c) out[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = mono[i];
  } else if (format_ == AUDIO_S16SYS) {
    sound->samples.resize(frames * static_cast<size_t>(channels_) * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(sound->samples.data());
    // Each mono sample is repeated for every channel, interleaved: in stereo, sample 3 goes to
    // slots 6 and 7.
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels_; ++c)
        out[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(mono[i] * 32767.0f));
  } else {
    return nullptr;   // a device format we do not generate for: stay silent
  }
  // The chunk points into samples without copying, so the vector has to live as long as the chunk
  // and not be resized; moving the Sound's pointer into the map leaves the buffer where it is.
  sound->chunk = Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
  Mix_Chunk* chunk = sound->chunk;
  sounds_[key] = std::move(sound);
  return chunk;
}

// Voice 5 may still map to channel 2 after voice 9 took that channel; channelVoice_[2] is then 9,
// and 5 gives -1.
int SdlAudioOutput::ChannelOf(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int ch = it->second;
  return ch >= 0 && ch < static_cast<int>(channelVoice_.size()) && channelVoice_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudioOutput::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Negative when all channels are busy. Voices count from 1, so 0 can mean that nothing plays.
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
  Mix_Volume(channel, MixVolume(volume));
  const int voice = ++lastVoice_;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  voices_[voice] = channel;
  // Forget voices whose channels went to others, so the map stays small.
  if (voices_.size() > 4 * kChannels) std::erase_if(voices_, [this](const auto& v) { return ChannelOf(v.first) < 0; });
  return voice;
}

void SdlAudioOutput::Stop(int voice) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
  voices_.erase(voice);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioOutput::SetPaused(int voice, bool paused) {
  if (const int ch = ChannelOf(voice); ch >= 0) {
    if (paused) Mix_Pause(ch);
    else Mix_Resume(ch);
  }
}

}  // namespace Engine
