// The keno sound pool and the roll-up loop.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "keno/display/AudioSourcePool.h"
#include "keno/display/KenoAudio.h"

namespace {

using Keno::AudioSourcePool;
using Keno::KenoAudio;

// Runs the keno sounds inside an engine harness and reads the results from the audio log and the
// source pool. LoadAudio builds a scene with one KenoAudio whose clips have set names and lengths,
// so a test can count plays by name and move the clock past the end of a clip. The harness has to
// exist before the load, and the pointer returned is the scene's own component, not the caller's
// to delete.
KenoAudio* LoadAudio(Engine::Testing::Harness& engine) {
  engine.LoadScene("Audio", [](Engine::Scene& scene) {
    auto* audio = scene.CreateRoot("Audio")->AddComponent<KenoAudio>();
    audio->hit = Engine::AudioClip{"hit", 1.0f};
    audio->rollup = Engine::AudioClip{"rollup", 0.2f};
    audio->rollupEnd = Engine::AudioClip{"rollupEnd", 0.5f};
  });
  return KenoAudio::Instance();
}

TEST(KenoAudioTest, TheVolumeTable) {
  // Levels outside 0 to 3 take the volume of level 2: both 7 and -1 give 0.4.
  const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.3f}, {2, 0.4f}, {3, 0.5f}, {7, 0.4f}, {-1, 0.4f}};
  for (const auto& [level, volume] : cases) EXPECT_FLOAT_EQ(AudioSourcePool::GetActualVolume(level), volume) << level;
}

TEST(KenoAudioTest, OverlappingSoundsTakeNewSourcesAndLaterOnesReuseThem) {
  Engine::Testing::Harness engine;
  LoadAudio(engine);
  AudioSourcePool::SetVolume(1);
  for (int i = 0; i < 3; ++i) KenoAudio::Hit();
  ASSERT_EQ(AudioSourcePool::Instance()->Sources().size(), 3u);
  for (const auto& source : AudioSourcePool::Instance()->Sources()) EXPECT_FLOAT_EQ(source->volume, 0.3f);
  // The hit clip lasts 1.0 s, so after 1.2 s the three sources are free again. The fourth hit then
  // reuses one: 4 plays, still 3 sources.
  engine.Advance(1.2);
  KenoAudio::Hit();
  EXPECT_EQ(AudioSourcePool::Instance()->Sources().size(), 3u);
  EXPECT_EQ(Engine::AudioLog::PlayCount("hit"), 4);
}

TEST(KenoAudioTest, WithoutAKenoAudioTheStaticPlayersAreSilent) {
  Engine::Testing::Harness engine;
  KenoAudio::Pick();
  KenoAudio::Hit();
  KenoAudio::Miss();
  KenoAudio::ButtonPress();
  EXPECT_TRUE(Engine::AudioLog::Entries().empty());
}

TEST(KenoAudioTest, RollupEndDuringTheLoopPlaysTheEndOnceAndStopsTheLoop) {
  Engine::Testing::Harness engine;
  KenoAudio* audio = LoadAudio(engine);
  audio->Rollup(3);
  engine.Advance(1);
  audio->RollupEnd();
  EXPECT_EQ(Engine::AudioLog::PlayCount("rollupEnd"), 1);
  engine.Step();
  // The roll-up was asked for 3 s and ended after 1. Three more seconds pass its original end,
  // where a loop still running would play the end sound a second time.
  engine.Advance(3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("rollupEnd"), 1);
  EXPECT_FALSE(audio->IsRollingUp());
  for (const auto& source : AudioSourcePool::Instance()->Sources()) EXPECT_FALSE(source->isPlaying());

  audio->Rollup(0.5f);  // left to run out, the loop plays the end itself
  engine.Advance(1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("rollupEnd"), 2);
}

}  // namespace
