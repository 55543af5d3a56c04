// Audio sources keep their own time on game time, log what played, and drive an installed output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "tests/foundation/support/AllocationCounter.h"

using namespace Engine;

namespace {

// The harness is a member, so the engine is running before the constructor body creates the
// object. The two registered lengths, 1 s and 0.25 s, are what the tests below do their sums with.
// The source belongs to its GameObject, so this raw pointer is not freed here.
struct Speaker {
  Testing::Harness engine;
  AudioSource* source = nullptr;
  Speaker() {
    AudioClip::Register("rollup", 1.0f);
    AudioClip::Register("card_deal", 0.25f);
    source = GameObject::Create("Audio")->AddComponent<AudioSource>();
    engine.Step();
  }
};

TEST(AudioSource, ReportsPlayingForExactlyItsClipsLength) {
  Speaker s;
  s.source->clip = AudioClip::Named("rollup");
  s.source->Play();
  const double played = Time::timeAsDouble();
  // Stays at -1 if the clip never ends; the 120-frame bound then ends the loop and the last check
  // fails instead of hanging.
  double stopped = -1;
  for (int frame = 0; frame < 120 && stopped < 0; ++frame) {
    EXPECT_TRUE(s.source->isPlaying());
    s.engine.Step();
    if (!s.source->isPlaying()) stopped = Time::timeAsDouble();
  }
  // The end is sampled after whole frames, so this tolerance holds only while the frame steps add
  // up to exactly one second.
  EXPECT_NEAR(stopped - played, 1.0, 1e-9);
}

TEST(AudioSource, PitchLoopsOneShotsAndStop) {
  Speaker s;
  s.source->clip = AudioClip::Named("rollup");
  // At double pitch the 1 s clip is over after 0.5 s of game time.
  s.source->pitch = 2;
  s.source->Play();
  s.engine.Advance(0.5);
  EXPECT_FALSE(s.source->isPlaying());

  s.source->pitch = 1;
  s.source->loop = true;
  s.source->Play();
  // Three full passes of the 1 s clip and half of a fourth, so time() wraps back to 0.5 rather
  // than reporting 3.5.
  s.engine.Advance(3.5);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_NEAR(s.source->time(), 0.5f, 1e-4f);
  s.source->Stop();
  EXPECT_FALSE(s.source->isPlaying());

  s.source->loop = false;
  // The main clip was stopped above, so isPlaying() can be true here only because of the one-shot,
  // and it turns false when that one's 0.25 s are up.
  s.source->PlayOneShot(AudioClip::Named("card_deal"), 0.5f);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_EQ(s.source->clip.name, "rollup");   // a one-shot leaves the clip alone
  s.engine.Advance(0.25);
  EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, GameTimeHoldsItAndDelaysCount) {
  Speaker s;
  s.source->clip = AudioClip::Named("card_deal");
  // A delayed source already counts as playing while it waits, but the log gets its entry only
  // once the 0.5 s have passed.
  s.source->PlayDelayed(0.5f);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_EQ(AudioLog::PlayCount("card_deal"), 0);
  s.engine.Advance(0.5);
  EXPECT_EQ(AudioLog::PlayCount("card_deal"), 1);
  // With the scale at 0 the 2 s advance adds no game time, so the 0.25 s clip has not moved on.
  // Back at scale 1 it needs its whole length again to finish.
  Time::SetTimeScale(0);
  s.engine.Advance(2);
  EXPECT_TRUE(s.source->isPlaying());
  Time::SetTimeScale(1);
  s.engine.Advance(0.25);
  EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioLog, RecordsWhatPlayedWhereAndHowLoud) {
  Speaker s;
  AudioListener::SetVolume(0.5f);
  // The log holds the loudness after both factors: 0.8 of the source times 0.5 of the listener
  // gives the 0.4 expected in the first entry.
  s.source->volume = 0.8f;
  s.source->clip = AudioClip::Named("rollup");
  s.source->Play();
  s.source->PlayOneShot(AudioClip::Named("button_press"));   // never registered: plays with the default length
  // Muting does not keep a sound out of the log: the next one-shot is still entry 2, with volume
  // 0.
  s.source->mute = true;
  s.source->PlayOneShot(AudioClip::Named("card_deal"));
  s.source->Stop();
  const auto& log = AudioLog::Entries();
  // An assert, not an expect, because the lines below index up to log[3].
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, AudioLogKind::Play);
  EXPECT_EQ(log[0].clip, "rollup");
  EXPECT_EQ(log[0].source, "Audio");
  EXPECT_FLOAT_EQ(log[0].volume, 0.4f);
  EXPECT_EQ(log[1].kind, AudioLogKind::OneShot);
  EXPECT_EQ(log[1].clip, "button_press");
  EXPECT_FLOAT_EQ(log[2].volume, 0);
  EXPECT_EQ(log[3].kind, AudioLogKind::Stop);
  EXPECT_EQ(AudioLog::PlayCount("rollup"), 1);
  EXPECT_FLOAT_EQ(AudioClip::Named("button_press").length, AudioClip::kDefaultLength);
}

// A busy table plays dozens of sounds a second for as long as it runs: once the log is full and the source has
// played its overlapping one-shots, more of them allocate nothing, and the log still holds the newest thousand in
// order with their own names and places.
TEST(AudioLog, KeepsTheNewestEntriesAndAllocatesNothingOnceWarm) {
  Speaker s;
  AudioClip::Register("a_long_clip_name_for_the_landing_of_a_ball", 0.1f);
  // The long clip name and path do not fit the small buffer of common std::string implementations,
  // so a log that built new strings for its entries would show up in the allocation count.
  GameObject* deep = GameObject::Create("Table")->CreateChild("Board")->CreateChild("Spot with a long name");
  AudioSource* spot = deep->AddComponent<AudioSource>();
  const AudioClip shortClip = AudioClip::Named("card_deal"), longClip = AudioClip::Named("a_long_clip_name_for_the_landing_of_a_ball");
  int played = 0;
  auto playFrame = [&] {
    // The counter picks the source by parity and the clip by multiples of three: 0 is Audio with
    // the short clip, 1 the spot with the long one, 2 Audio with the long one, 3 the spot with the
    // short one. The pattern repeats after six.
    for (int i = 0; i < 3; ++i, ++played) (played % 2 ? spot : s.source)->PlayOneShot(played % 3 ? longClip : shortClip);
    s.engine.Step();
  };
  // Warm-up: 500 frames of three sounds make 1500 entries, more than the log keeps. The next 500
  // frames are the ones measured.
  for (int frame = 0; frame < 500; ++frame) playFrame();
  const size_t before = AllocationCounter::Count();
  for (int frame = 0; frame < 500; ++frame) playFrame();
  EXPECT_EQ(AllocationCounter::Count() - before, 0u);

  const auto& log = AudioLog::Entries();
  ASSERT_LE(log.size(), AudioLog::kCapacity);
  // The size may lie anywhere from nine tenths of the capacity up to all of it, which leaves the
  // log free to drop old entries in batches.
  ASSERT_GE(log.size(), AudioLog::kCapacity * 9 / 10);
  for (size_t i = 1; i < log.size(); ++i) ASSERT_LE(log[i - 1].time, log[i].time) << i;
  // The newest entry is the last one-shot: the spot's (odd), the long clip (not a multiple of 3).
  const int last = played - 1;
  // 3000 sounds were played, so last is 2999: odd, and 2 when divided by three leaves the
  // remainder.
  EXPECT_EQ(log.back().clip, last % 3 ? longClip.name : shortClip.name);
  EXPECT_EQ(log.back().source, last % 2 ? "Table/Board/Spot with a long name" : "Audio");
  EXPECT_EQ(log[log.size() - 2].source, (last - 1) % 2 ? "Table/Board/Spot with a long name" : "Audio");
}

// A fake device that records what it was asked to do.
class RecordingOutput : public AudioOutput {
 public:
  // Borrowed, not owned: the test keeps the vector and reads it after the output itself has been
  // handed over.
  std::vector<std::string>* calls;
  explicit RecordingOutput(std::vector<std::string>* c) : calls(c) {}
  // Voices are numbered from 1 by the pre-increment, which is why the expected calls speak of
  // voice 1. Volumes are written as whole percent, cut off rather than rounded.
  int Play(const AudioClip& clip, float volume, float, bool loop) override {
    calls->push_back("play " + clip.name + " " + std::to_string(static_cast<int>(volume * 100)) + (loop ? " loop" : ""));
    return ++last;
  }
  void Stop(int voice) override { calls->push_back("stop " + std::to_string(voice)); }
  void SetVolume(int voice, float volume) override {
    calls->push_back("volume " + std::to_string(voice) + " " + std::to_string(static_cast<int>(volume * 100)));
  }
  void SetPaused(int voice, bool paused) override {
    calls->push_back(std::string(paused ? "pause " : "resume ") + std::to_string(voice));
  }
  int last = 0;
};

TEST(AudioOutput, VoicesStartStopAndFollowTheListener) {
  Speaker s;
  std::vector<std::string> calls;
  AudioOutput::Install(std::make_unique<RecordingOutput>(&calls));
  s.source->clip = AudioClip::Named("rollup");
  s.source->loop = true;
  s.source->Play();
  AudioListener::SetPause(true);
  AudioListener::SetPause(false);
  s.source->SetVolume(0.5f);
  s.source->gameObject()->SetActive(false);   // disabling stops it
  // No frame is stepped after Play, so the changes must reach the device at once. Pausing,
  // resuming and SetVolume each send the volume first and then the pause state, which is why a
  // plain volume change also ends in "resume 1".
  EXPECT_EQ(calls, (std::vector<std::string>{"play rollup 100 loop", "volume 1 100", "pause 1", "volume 1 100",
                                             "resume 1", "volume 1 50", "resume 1", "stop 1"}));
}

TEST(ToneSynth, TonesAreShortSoftAndRepeatable) {
  const AudioClip click{"button_press", 0.1f};
  const auto a = ToneSynth::Render(click, 44100);
  const auto b = ToneSynth::Render(click, 44100);
  EXPECT_EQ(a, b);
  // 0.1 s at 44100 samples a second.
  EXPECT_EQ(a.size(), 4410u);
  float peak = 0;
  for (float v : ToneSynth::Render({"big_win", 1.5f}, 22050)) peak = std::max(peak, std::abs(v));
  // The two bounds catch a silent tone as well as a loud one.
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, 0.35f);
  EXPECT_EQ(ToneSynth::Render({"music_loop", 60}, 8000).size(), 8000u * 4);   // capped at kMaxSeconds
  // Length and rate are equal, so only the name can make the two tones differ.
  EXPECT_NE(ToneSynth::Render({"deal", 0.2f}, 8000), ToneSynth::Render({"chime", 0.2f}, 8000));
}

}  // namespace
