/*
 * Turns a clip's name into a short mono waveform. Words in the name choose one of six sound
 * shapes, while its hash helps pick the notes and seeds the noise, so the same clip, rate and
 * pitch give the same samples. The swish carries its noise and filter state from sample to sample;
 * the other shapes depend on the sample's time alone. Every sample ends in the same limiter and
 * end fade.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace Engine {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kPeak = 0.35f;
// A major pentatonic scale from C5: notes that sound well together whatever the name picks.
constexpr std::array<float, 10> kScale = {523.25f, 587.33f, 659.25f, 783.99f, 880.0f,
                                          1046.5f, 1174.7f, 1318.5f, 1568.0f, 1760.0f};

enum class Character { Chime, Tick, Swish, Rise, Fall, Patter };

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

// The first match wins, so the order of the tests matters: "ButtonWin" ticks and "CardWin"
// swishes, though both contain "win". Words match anywhere in the name, in any case.
Character CharacterOf(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (Has(lower, "click") || Has(lower, "press") || Has(lower, "button") || Has(lower, "tap")) return Character::Tick;
  if (Has(lower, "deal") || Has(lower, "card") || Has(lower, "flip") || Has(lower, "swipe")) return Character::Swish;
  if (Has(lower, "roll")) return Character::Patter;
  if (Has(lower, "miss") || Has(lower, "lose") || Has(lower, "fail")) return Character::Fall;
  if (Has(lower, "win") || Has(lower, "royal") || Has(lower, "bonus") || Has(lower, "jackpot")) return Character::Rise;
  return Character::Chime;
}

// A bell-like note: fundamental and two soft overtones, quick attack, exponential decay.
float Note(float t, float hz, float decay) {
  // Rise and Fall pass a negative time for notes that are still to start; without this the
  // exponential would grow instead of decay.
  if (t < 0) return 0;
  const float attack = std::min(1.0f, t / 0.004f);
  const float env = attack * std::exp(-t / decay);
  // 1.4 is the sum of the three amplitudes (1 + 0.3 + 0.1), which keeps the note within its
  // envelope.
  return env * (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * hz * 2 * t) + 0.1f * std::sin(kTwoPi * hz * 3 * t)) / 1.4f;
}

}  // namespace

std::vector<float> ToneSynth::Render(const AudioClip& clip, int sampleRate, float pitch) {
  const float seconds = std::clamp(clip.length > 0 ? clip.length : AudioClip::kDefaultLength, 0.01f, kMaxSeconds);
  const int rate = std::max(8000, sampleRate);
  const size_t count = static_cast<size_t>(seconds * static_cast<float>(rate));
  std::vector<float> out(count);
  const uint32_t h = Hash(clip.name);
  // Pitch scales the frequencies only, not the length; a negative pitch sounds like its positive.
  const float p = std::clamp(std::abs(pitch), 0.25f, 4.0f);
  const float base = (clip.toneHz > 0 ? clip.toneHz : kScale[h % 5]) * p;
  const Character character = CharacterOf(clip.name);
  uint32_t noise = h | 1;
  float lowpass = 0;

  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    float v = 0;
    switch (character) {
      case Character::Tick: v = Note(t, base * 2, 0.012f); break;
      case Character::Swish: {
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits give 0 to 16777215, which the division and the subtraction map to [-1,
        // 1).
        const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1;
        lowpass += (white - lowpass) * 0.18f;
        v = lowpass * 2.2f * std::min(1.0f, t / 0.01f) * std::exp(-t / 0.045f);
        break;
      }
      case Character::Patter: {
        // The time starts over every 60 ms, which strikes the same short note again and again.
        const float step = std::fmod(t, 0.06f);
        v = Note(step, base * 1.5f, 0.015f) * 0.8f;
        break;
      }
      case Character::Rise:
        // Four notes 90 ms apart, two scale steps between them: a hash ending in 2 plays entries
        // 2, 4, 6 and 8.
        for (int k = 0; k < 4; ++k) v += Note(t - 0.09f * static_cast<float>(k), kScale[(h + static_cast<uint32_t>(k) * 2) % kScale.size()] * p, 0.25f) * 0.6f;
        break;
      case Character::Fall:
        v = Note(t, base, 0.12f) * 0.8f + Note(t - 0.14f, base * 0.75f, 0.2f) * 0.8f;
        break;
      case Character::Chime: v = Note(t, base, std::max(0.05f, seconds / 3)); break;
    }
    // Fade the very end so a clip never clicks when it stops.
    const float tail = std::min(1.0f, (seconds - t) / 0.005f);
    // A soft limiter keeps overlapping notes under the peak without clipping.
    out[i] = std::tanh(v) * kPeak * tail;
  }
  return out;
}

}  // namespace Engine
