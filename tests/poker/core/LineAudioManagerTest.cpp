// The pay-line games' sound manager: the category table by game type, its own volume rule, the loops and the
// numbered sounds; and the round's volume seam reaching the scene's manager.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"

namespace {

using Engine::AudioLog;
using H = Poker::HandResultType;
using Poker::GameType;
using Poker::LineAudioManager;

// Puts the sound manager's three sources on separate objects or components, so that a test can
// tell which one a call changed. A Paytable in the same scene lets a test switch the game type by
// its family.
class LineAudioManagerTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  LineAudioManager* audio = nullptr;
  Poker::Paytable* paytable = nullptr;

  void SetUp() override {
    engine.LoadScene("Reels", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Audio");
      audio = root->AddComponent<LineAudioManager>();
      audio->Source = root->AddComponent<Engine::AudioSource>();
      audio->Source2 = root->CreateChild("Second")->AddComponent<Engine::AudioSource>();
      audio->LoopSource = root->CreateChild("Loop")->AddComponent<Engine::AudioSource>();
      // Each clip name carries its index, so the clip that was played tells which element was
      // chosen: "category3" can only be element 3.
      for (int i = 0; i < 14; ++i) audio->CategorySound.push_back({"category" + std::to_string(i), 0.5f});
      audio->SelectLineSound = {{"lines1", 0.2f}, {"lines2", 0.2f}, {"lines3", 0.2f}};
      audio->BetPerLineSound = {{"bet1", 0.2f}, {}};
      audio->DealSpinReelSound = {"spin", 1.0f};
      paytable = scene.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
    });
    AudioLog::Clear();
  }
  // Clears the log after the paytable is made active, so Played() sees only what the win sound
  // call itself started.
  void PlayOn(Poker::GameFamily family, H category) {
    paytable->family = family;
    Poker::GameStateManagerBehaviour::SetActivePaytable(paytable);
    AudioLog::Clear();
    LineAudioManager::PlayWinSoundFromResult(category);
  }
  // An empty string means that nothing has played since the log was last cleared; otherwise this
  // is the latest clip.
  static std::string Played() { return AudioLog::Entries().empty() ? "" : AudioLog::Entries().back().clip; }
};

TEST_F(LineAudioManagerTest, TheCategoryTableHasAColumnForDeucesAndOneForEveryOtherType) {
  struct Case {
    H category;
    int deuces, other;  // -1: nothing
  };
  // A -1 stands for an empty optional, through value_or(-1). FourOfAKind, for example, is element
  // 5 for deuces and 7 for the other types.
  const Case cases[] = {
      {H::RoyalFlush, -1, 0},        {H::RoyalFlush_NoWild, 0, -1},     {H::FourW, 1, 2},
      {H::RoyalFlush_Wild, 2, -1},   {H::FiveK, 3, -1},                 {H::StraightFlush, 4, 1},
      {H::FourOfAKind_AceKicker, -1, 2}, {H::FourOfAKind_234Kicker, -1, 3}, {H::FourOfAKind_Aces, -1, 4},
      {H::FourOfAKind_234, -1, 5},   {H::FourTwoPlusAce, -1, 6},        {H::FourOfAKind_5ThruK, -1, 6},
      {H::FourOfAKind, 5, 7},        {H::FullHouse, 6, 8},              {H::Flush, 7, 9},
      {H::Straight, 8, 10},          {H::ThreeOfAKind, 9, 11},          {H::FiveOfAKind_Aces, -1, 11},
      {H::TwoPair, -1, 12},          {H::JacksOrBetter, -1, 13},        {H::Nothing, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineAudioManager::CategoryElement(GameType::Deuces, c.category).value_or(-1), c.deuces);
    // DeucesWildBonus and None are tested here because they too take the second column; only
    // GameType::Deuces uses the first.
    for (GameType other : {GameType::Jacks, GameType::DeucesWildBonus, GameType::JokerPoker, GameType::None})
      EXPECT_EQ(LineAudioManager::CategoryElement(other, c.category).value_or(-1), c.other);
  }
  // FiveK is element 3 in the deuces column and has none in the other, so the same category plays
  // "category3" here and stays silent on the next family.
  PlayOn(Poker::GameFamily::F9SF0, H::FiveK);  // deuces wild
  EXPECT_EQ(Played(), "category3");
  PlayOn(Poker::GameFamily::F0SF1, H::FiveK);  // jacks or better
  EXPECT_EQ(Played(), "");
  PlayOn(Poker::GameFamily::F0SF1, H::JacksOrBetter);
  EXPECT_EQ(Played(), "category13");
}

TEST_F(LineAudioManagerTest, ItsVolumeReachesSourceAndLoopOnlyAndOtherLevelsGiveAHalf) {
  // 0.9 differs from both levels set below, so a volume change that also wrote to Source2 would
  // show.
  audio->Source2->volume = 0.9f;
  const float before = audio->currentVolume;
  // Level 7 gives 0.5 and level 2, set further down through the round's services, gives 0.6.
  LineAudioManager::SetVolume(7);
  EXPECT_EQ(audio->Source->volume, 0.5f);
  EXPECT_EQ(audio->LoopSource->volume, 0.5f);
  EXPECT_EQ(audio->Source2->volume, 0.9f);
  EXPECT_EQ(audio->currentVolume, before);
  // The round's volume and sound seams reach the scene's manager.
  Poker::RoundServices::Get().SetAudioVolume(2);
  EXPECT_EQ(audio->Source->volume, 0.6f);
  audio->Trans = {{"win0", 0.5f}};
  audio->RollupSound = {"rollup", 1.0f};
  audio->RollUpEndSound = {"rollup_end", 0.2f};
  Poker::RoundServices::Get().PlayWinSound(0);
  Poker::RoundServices::Get().PlayCreditsRollupSound(2.0f);
  // Stopping the roll-up is what plays the end sound, so it is counted once although no roll-up
  // ran its full time.
  Poker::RoundServices::Get().StopRollupSound();  // a deal begins
  EXPECT_EQ(AudioLog::PlayCount("win0"), 1);
  EXPECT_EQ(AudioLog::PlayCount("rollup_end"), 1);
}

TEST_F(LineAudioManagerTest, LoopsTakeTheMainVolumeAndNumberedSoundsCountFromOne) {
  // The clip's own volume is 1.0, so a loop at 0.3 shows that the level was taken from Source.
  audio->Source->volume = 0.3f;
  LineAudioManager::PlayDealSpinReelSound();
  EXPECT_TRUE(audio->LoopSource->isPlaying());
  EXPECT_EQ(audio->LoopSource->volume, 0.3f);
  LineAudioManager::StopLoopingSound();
  EXPECT_FALSE(audio->LoopSource->isPlaying());
  LineAudioManager::PlayDrawSpinReelSound();  // no clip set: nothing
  EXPECT_FALSE(audio->LoopSource->isPlaying());

  // Sound 3 is element 2, "lines3". The numbers 0 and 4 below lie just outside the three elements,
  // and those calls have to return without a sound to choose.
  LineAudioManager::PlaySelectLineSound(3);
  EXPECT_EQ(AudioLog::PlayCount("lines3"), 1);
  LineAudioManager::PlaySelectLineSound(0);
  LineAudioManager::PlaySelectLineSound(4);
  LineAudioManager::PlayBetPerLineSound(2);  // an empty element
  LineAudioManager::PlayBetPerLineSound(1);
  EXPECT_EQ(AudioLog::PlayCount("bet1"), 1);
}

}  // namespace
