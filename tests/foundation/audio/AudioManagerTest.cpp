// The game audio rules: volume levels on every source, roll-up passes with their rounding and end clip, the
// royal flush cut short by a bet change, the deal sound at turbo speed, win clips with and without the bonus
// state, and the delayed plays.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace {

using Common::Core::AppHooks;
using Common::Core::Audio::AudioManagerBehaviour;
using Engine::AudioClip;
using Engine::AudioLog;
using Engine::AudioLogKind;
using Manager = AudioManagerBehaviour;

// Builds a scene with one manager and three audio sources, then lets each test call the manager's
// static operations, advance the harness clock and read the outcome from AudioLog or from the
// sources themselves. The clips are short and have known lengths, so the tests can work out when a
// pass or a delay ends.
class AudioManagerTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine{0.05};
  Manager* audio = nullptr;
  std::vector<float> volumes;

  void SetUp() override {
    // The listener goes in before the scene loads, because the manager announces its volume while
    // waking and the first test expects that 0.8 to be recorded.
    Common::Core::PublicMessenger<float>::AddListener(
        Common::Core::PublicMessengerMessageType::VolumeChanged,
        Common::Core::PublicCallback<float>(this, [this](float v) { volumes.push_back(v); }));
    engine.LoadScene("Game", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Audio");
      auto* source = root->AddComponent<Engine::AudioSource>();
      // Only this source gets a volume; the manager is expected to take its starting level from
      // it.
      source->volume = 0.8f;
      auto* second = root->CreateChild("Second")->AddComponent<Engine::AudioSource>();
      auto* eval = root->CreateChild("Eval")->AddComponent<Engine::AudioSource>();
      audio = root->AddComponent<Manager>();
      audio->Source = source;
      audio->Source2 = second;
      audio->evalWinSource = eval;
      audio->RollupSound = {"rollup", 1.0f};
      audio->RollUpEndSound = {"rollup_end", 0.5f};
      audio->RoyalFlushSound = {"royal", 3.0f};
      audio->DealCardSound = {"deal_card", 0.1f};
      audio->DealWinSound = {"deal_win", 0.5f};
      audio->DealWinSoundBonus = {"deal_win_bonus", 0.5f};
      audio->evalNoWinSound = {"no_win", 0.5f};
      // Ten clips in each array make index 9 the last valid one, and let a test use 12 as an index
      // outside.
      for (int i = 0; i < 10; ++i) {
        audio->Trans.push_back({"win" + std::to_string(i), 0.5f});
        audio->TransBonus.push_back({"bonus_win" + std::to_string(i), 0.5f});
      }
    });
    // Dropped after the load so that every play count in the tests starts from zero.
    AudioLog::Clear();
  }

  // The distinct start times of a clip's plays, in tenths of a second.
  std::set<long> Starts(const std::string& clip) const {
    // A set of rounded tenths merges log entries that belong to the same start: 0.98 and 1.02 both
    // become 10 and count once. Two starts less than about a tenth apart could therefore not be
    // told apart.
    std::set<long> starts;
    for (const auto& entry : AudioLog::Entries())
      if (entry.clip == clip && entry.kind != AudioLogKind::Stop) starts.insert(std::lround(entry.time * 10));
    return starts;
  }
};

TEST_F(AudioManagerTest, TheWakeAndEveryLevelSetAllSourcesAndTellTheApp) {
  EXPECT_EQ(audio->currentVolume, 0.8f);
  // Exactly one message comes from the wake; a second announcement would fail here.
  EXPECT_EQ(volumes, (std::vector<float>{0.8f}));
  // Levels 0 to 3 have their own volumes, while 7 and -1 stand for numbers outside that range and
  // give the same 0.3 as level 1.
  const std::pair<int, float> levels[] = {{0, 0.0f}, {1, 0.3f}, {2, 0.6f}, {3, 1.0f}, {7, 0.3f}, {-1, 0.3f}};
  for (const auto& [level, volume] : levels) {
    Manager::SetVolume(level);
    EXPECT_EQ(audio->Source->volume, volume) << level;
    EXPECT_EQ(audio->Source2->volume, volume) << level;
    EXPECT_EQ(audio->evalWinSource->volume, volume) << level;
    EXPECT_EQ(audio->currentVolume, volume);
    EXPECT_EQ(volumes.back(), volume);
  }
}

TEST_F(AudioManagerTest, RollUpPassesRoundHalvesToEvenAndTheClipStartsAtLeastOnce) {
  struct Case {
    float duration;
    size_t passes;
  };
  // The expected counts equal the duration plus a half, rounded with halves to even, and never
  // below one. 2.0 gives 2.5 and so 2 passes, 3.0 gives 3.5 and so 4, 1.4 gives 1.9 and so 2, and
  // 0.0 gives 0.5, which rounds to 0 and is raised to 1.
  for (const Case c : {Case{2.0f, 2}, Case{3.0f, 4}, Case{0.2f, 1}, Case{0.0f, 1}, Case{1.4f, 2}}) {
    // Ends whatever the previous case left running, and the short advance lets its end clip start
    // before the log is cleared, so that nothing leaks into the next count.
    Manager::SkipRollUpSound();
    engine.Advance(0.2);
    AudioLog::Clear();
    Manager::PlayCreditsRollupSound(c.duration);
    EXPECT_TRUE(audio->PlayingRollup());
    // Six seconds outlast the longest case, four passes of a one-second clip.
    engine.Advance(6);
    EXPECT_EQ(Starts("rollup").size(), c.passes) << c.duration;
  }
  // This is the length of one pass of the clip, not of the whole roll-up.
  EXPECT_EQ(Manager::GetRollUpSoundLength(), 1.0f);
}

TEST_F(AudioManagerTest, SkippingARollUpPlaysTheEndClipOnceAndLeavesARoyalFlushAlone) {
  Manager::PlayCreditsRollupSound(3.0f);
  // At 1.2 seconds the second pass has begun at 1.0 and a third would be due at 2.0, so two starts
  // in the log show that the skip stopped the rest.
  engine.Advance(1.2);
  Manager::SkipRollUpSound();
  // The repeated skip finds no roll-up running and must not play the end clip again.
  Manager::SkipRollUpSound();
  engine.Advance(4);
  EXPECT_EQ(AudioLog::PlayCount("rollup_end"), 1);
  EXPECT_FALSE(audio->PlayingRollup());
  EXPECT_EQ(Starts("rollup").size(), 2u);  // the passes stopped with the skip
  EXPECT_FALSE(audio->Source->clip);

  Manager::PlayRoyalFlushSound();
  // The royal flush plays on the same source as a roll-up would, so a skip has to tell them apart
  // and leave this clip playing.
  Manager::SkipRollUpSound();
  engine.Step();
  EXPECT_TRUE(audio->Source->isPlaying());
  EXPECT_EQ(audio->Source->clip.name, "royal");
  EXPECT_EQ(AudioLog::PlayCount("rollup_end"), 1);
}

TEST_F(AudioManagerTest, ABetChangeCutsTheRoyalFlushShortAndItsClipIsClearedNextFrame) {
  Manager::PlayRoyalFlushSound();
  engine.Advance(0.5);
  ASSERT_TRUE(audio->Source->isPlaying());
  Common::Core::Messenger<float>::Broadcast(Common::Core::MessengerMessageType::UpdateBetPreviews, 0.0f);
  // Playback stops during the broadcast itself; only the clearing of the clip waits for the next
  // frame.
  EXPECT_FALSE(audio->Source->isPlaying());
  engine.Step();
  EXPECT_FALSE(audio->Source->clip);
  // Played to its end, the clip is cleared as well.
  Manager::PlayRoyalFlushSound();
  // Just longer than the 3.0 seconds of the clip.
  engine.Advance(3.2);
  EXPECT_FALSE(audio->Source->clip);
}

TEST_F(AudioManagerTest, AtTurboSpeedOnlyHandZeroDealsWithASound) {
  bool turbo = true;
  // The hook reads the local flag by reference, so setting it to false below takes effect without
  // installing a new hook.
  AppHooks::round.IsTurboDealing = [&] { return turbo; };
  audio->bSkipDealSoundsIfFastestSpeed = true;
  Manager::PlayDealCardSound(3);
  EXPECT_EQ(AudioLog::PlayCount("deal_card"), 0);
  Manager::PlayDealCardSound(0);
  EXPECT_EQ(AudioLog::PlayCount("deal_card"), 1);
  turbo = false;
  Manager::PlayDealCardSound(3);
  EXPECT_EQ(AudioLog::PlayCount("deal_card"), 2);
  audio->DealCardSound = {};
  Manager::PlayDealCardSound(0);
  EXPECT_EQ(AudioLog::PlayCount("deal_card"), 2);
}

TEST_F(AudioManagerTest, WinClipsFollowTheBonusStateWhenTheSceneAsksForIt) {
  // Both bonus hooks answer yes for what is played next, yet the ordinary clips are expected,
  // because UseBonusSounds is still off.
  AppHooks::round.HandHasDrawBonus = [](int hand) { return hand == 1; };
  AppHooks::round.DealEarnedBonus = [] { return true; };
  Manager::PlayWinSound(1);
  Manager::PlayDealWinSound();
  EXPECT_EQ(AudioLog::PlayCount("win1"), 1);
  EXPECT_EQ(AudioLog::PlayCount("deal_win"), 1);

  audio->UseBonusSounds = true;
  Manager::PlayWinSound(1);
  // Hand 2 has no draw bonus, so it keeps its ordinary clip even with the bonus sounds switched
  // on.
  Manager::PlayWinSound(2);
  Manager::PlayDealWinSound();
  EXPECT_EQ(AudioLog::PlayCount("bonus_win1"), 1);
  EXPECT_EQ(AudioLog::PlayCount("win2"), 1);
  EXPECT_EQ(AudioLog::PlayCount("deal_win_bonus"), 1);

  // An empty hand uses the last of the ten win clips.
  Manager::PlayEmptyHand();
  EXPECT_EQ(AudioLog::PlayCount("win9"), 1);
  Manager::PlayWinSound(12);  // outside the array: nothing
  // The deal win plays as a one-shot, so it never becomes the source's clip.
  EXPECT_FALSE(Manager::IsDealWinSoundPlaying());
  // Unlike the one-shot deal win, this clip is set on its source, so it can be checked there.
  audio->PlayEvalNoWinSound();
  EXPECT_EQ(audio->evalWinSource->clip.name, "no_win");
}

TEST_F(AudioManagerTest, DelayedPlaysWaitAFrameOrTheirDelayAndStopAllStopsBothSources) {
  audio->PlayClip(AudioClip{"later", 0.2f}, false);
  // Even without a delay, the play is not made inside the call but on the next frame.
  EXPECT_EQ(AudioLog::PlayCount("later"), 0);
  engine.Step();
  EXPECT_EQ(AudioLog::PlayCount("later"), 1);
  audio->PlayClip(AudioClip{"delayed", 0.2f}, 0.5f);
  // 0.4 seconds fall short of the 0.5 delay; the further 0.2 pass it.
  engine.Advance(0.4);
  EXPECT_EQ(AudioLog::PlayCount("delayed"), 0);
  engine.Advance(0.2);
  EXPECT_EQ(AudioLog::PlayCount("delayed"), 1);

  // Both clips last for seconds and no time is advanced, so only StopAll can have silenced the
  // sources.
  audio->Source2->clip = {"loop", 2.0f};
  audio->Source2->Play();
  Manager::PlayRoyalFlushSound();
  Manager::StopAll();
  EXPECT_FALSE(audio->Source->isPlaying());
  EXPECT_FALSE(audio->Source2->isPlaying());
}

TEST(AudioManagerWithoutOneTest, EveryOperationDoesNothingWithoutAManager) {
  // No scene is loaded and the fixture is not used, so no manager exists; the static calls must
  // cope with that and log nothing.
  Engine::Testing::Harness engine;
  Manager::SetVolume(2);
  Manager::PlayButtonClick();
  Manager::PlayDealCardSound();
  Manager::PlayWinSound(0);
  Manager::PlayCreditsRollupSound(2);
  Manager::SkipRollUpSound();
  Manager::PlayRoyalFlushSound();
  EXPECT_FALSE(Manager::IsDealWinSoundPlaying());
  EXPECT_EQ(Manager::GetRollUpSoundLength(), 0.0f);
  EXPECT_TRUE(AudioLog::Entries().empty());
}

}  // namespace
