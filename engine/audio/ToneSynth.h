#pragma once
// The generated sound of a clip that has no sound file: a short, soft chime whose notes come from the clip's
// name (always the same for one name), shaped by what the name says it is: clicks and presses tick, deals and
// cards swish, wins and royals arpeggiate upwards, misses fall, roll-ups patter. Loud enough to hear, never
// harsh: peaks stay at 0.35 of full scale.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class ToneSynth {
 public:
  static constexpr float kMaxSeconds = 4;   // longer clips loop their sound

  // Mono samples in [-1, 1] at the sample rate, for the clip's length (at least 10 ms, at most kMaxSeconds).
  static std::vector<float> Render(const AudioClip& clip, int sampleRate, float pitch = 1);
};

}  // namespace Engine
