/*
 * Turns static play calls into one-shot clips on one of two audio sources and picks win clips from
 * category tables. Each call looks up the scene's manager through Instance, reads a clip from it
 * and hands that clip to OnMain or OnSecond, which look the manager up again and test the clip and
 * the source. Counted voices first pass through PlayCounted, win sounds through WinClip. Since the
 * calls are static, game code needs no pointer to the manager and no check that it exists.
 * SetActualVolume is the one public non-static operation and sets both sources together.
 */
#include "poker/games/lutteram/LutteramAudioManager.h"

#include <array>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Lutteram {

namespace {

using R = HandResultType;
using Clip = Engine::AudioClip LutteramAudioManager::*;

// The win clip of each category: the deuces games' table and every other game's.
constexpr std::array<std::pair<R, Clip>, 10> kDeucesClips = {{{R::RoyalFlush_NoWild, &LutteramAudioManager::clip1},
                                                              {R::FourW, &LutteramAudioManager::clip2},
                                                              {R::RoyalFlush_Wild, &LutteramAudioManager::clip3},
                                                              {R::FiveK, &LutteramAudioManager::clip4},
                                                              {R::StraightFlush, &LutteramAudioManager::clip5},
                                                              {R::FourOfAKind, &LutteramAudioManager::clip6},
                                                              {R::FullHouse, &LutteramAudioManager::clip7},
                                                              {R::Flush, &LutteramAudioManager::clip8},
                                                              {R::Straight, &LutteramAudioManager::clip9},
                                                              {R::ThreeOfAKind, &LutteramAudioManager::clip10}}};
// Categories are matched exactly, so four aces with a kicker need their own entry and do not fall
// back to FourOfAKind. The clip slots are shared with the deuces table but mean other things
// there: a Flush is clip10 here and clip8 in that table, so changing a slot in the scene affects
// both kinds of game.
constexpr std::array<std::pair<R, Clip>, 14> kOtherClips = {{{R::RoyalFlush, &LutteramAudioManager::clip1},
                                                             {R::StraightFlush, &LutteramAudioManager::clip2},
                                                             {R::FourOfAKind_AceKicker, &LutteramAudioManager::clip3},
                                                             {R::FourOfAKind_234Kicker, &LutteramAudioManager::clip4},
                                                             {R::FourOfAKind_Aces, &LutteramAudioManager::clip5},
                                                             {R::FourOfAKind_234, &LutteramAudioManager::clip6},
                                                             {R::FourOfAKind_5ThruK, &LutteramAudioManager::clip7},
                                                             {R::FourOfAKind, &LutteramAudioManager::clip8},
                                                             {R::FullHouse, &LutteramAudioManager::clip9},
                                                             {R::Flush, &LutteramAudioManager::clip10},
                                                             {R::Straight, &LutteramAudioManager::clip11},
                                                             {R::ThreeOfAKind, &LutteramAudioManager::clip12},
                                                             {R::TwoPair, &LutteramAudioManager::clip13},
                                                             {R::JacksOrBetter, &LutteramAudioManager::clip14}}};

}  // namespace

// The cast is checked at run time, so another game's manager gives nullptr just as a missing one
// does. Callers must test the result before they read a clip member from it.
LutteramAudioManager* LutteramAudioManager::Instance() {
  return dynamic_cast<LutteramAudioManager*>(AudioManagerBehaviour::Instance());
}

// PlayOneShot mixes the clip over what the source is already playing, so a dice roll does not cut
// off the music. An empty clip or an unset source ends the call silently.
void LutteramAudioManager::OnSecond(const Engine::AudioClip& clip) {
  LutteramAudioManager* audio = Instance();
  if (audio == nullptr || !clip) return;
  if (Engine::AudioSource* source = audio->Source2.Get()) source->PlayOneShot(clip);
}

void LutteramAudioManager::OnMain(const Engine::AudioClip& clip) {
  LutteramAudioManager* audio = Instance();
  if (audio == nullptr || !clip) return;
  if (Engine::AudioSource* source = audio->Source.Get()) source->PlayOneShot(clip);
}

// The length lets the caller delay its next step until the jingle is nearly over. An empty clip
// answers 0, the same as no manager, so that caller then goes on without a wait.
float LutteramAudioManager::PlayDealtWinnerSound() {
  LutteramAudioManager* audio = Instance();
  if (audio == nullptr) return 0;
  OnMain(audio->dealtWinnerSound);
  return audio->dealtWinnerSound ? audio->dealtWinnerSound.length : 0;
}

void LutteramAudioManager::PlayBetMaxFireSound() { PlayFireStartSound(); }

void LutteramAudioManager::PlayFireStartSound() {
  if (LutteramAudioManager* audio = Instance()) OnSecond(audio->FireStartSound);
}

void LutteramAudioManager::PlayDiceRollSound() {
  if (LutteramAudioManager* audio = Instance()) OnSecond(audio->DiceRollSound);
}

void LutteramAudioManager::PlayMultiplierAwardSound() {
  if (LutteramAudioManager* audio = Instance()) OnSecond(audio->MultiplierAwardSound);
}

void LutteramAudioManager::PlayMultiplierAppearSound() { Engine::Log::Warning("Multiplier Appear Sound"); }

void LutteramAudioManager::PlayFireSideSound() {
  if (LutteramAudioManager* audio = Instance()) OnSecond(audio->FireSideSound);
}

// Started as a one-shot like the effects, so the music ends by itself after one pass unless
// StopBonusMusic cuts it short.
void LutteramAudioManager::PlayBonusMusic() {
  if (LutteramAudioManager* audio = Instance()) OnSecond(audio->BonusMusic);
}

// Stops the source rather than one clip, because one-shots on a source cannot be stopped singly.
void LutteramAudioManager::StopBonusMusic() {
  LutteramAudioManager* audio = Instance();
  if (Engine::AudioSource* source = audio != nullptr ? audio->Source2.Get() : nullptr) source->Stop();
}

void LutteramAudioManager::PlayLutteramMan() {
  if (LutteramAudioManager* audio = Instance()) OnMain(audio->LutteramMan);
}

// Counts start at 1 and the list at 0, so n = 3 plays voices[2]. With five voices, n = 0 and n = 6
// are both silent; a bet or hand count above the recorded voices is therefore allowed.
void LutteramAudioManager::PlayCounted(const std::vector<Engine::AudioClip>& voices, int n) {
  if (n < 1 || static_cast<size_t>(n - 1) >= voices.size()) return;
  OnMain(voices[static_cast<size_t>(n - 1)]);
}

void LutteramAudioManager::PlayBetPerHandSound(int bet) {
  if (LutteramAudioManager* audio = Instance()) PlayCounted(audio->BetPerHandSound, bet);
}

void LutteramAudioManager::PlaySelectHandSound(int hands) {
  if (LutteramAudioManager* audio = Instance()) PlayCounted(audio->SelectHandSound, hands);
}

void LutteramAudioManager::PlayLooseSound() {
  if (LutteramAudioManager* audio = Instance()) OnMain(audio->looseSound);
}

// Answers a pointer into this manager's own clip members, valid as long as the manager lives, or
// nullptr for a category outside the chosen table. Nothing has no entry in either table, so a
// losing hand gives nullptr here.
const Engine::AudioClip* LutteramAudioManager::WinClip(HandResultType result, bool deucesGame) const {
  // The two tables are arrays of different lengths and so different types; the generic lambda lets
  // one search serve both.
  const auto find = [this, result](const auto& table) -> const Engine::AudioClip* {
    for (const auto& [category, clip] : table) {
      if (category == result) return &(this->*clip);
    }
    return nullptr;
  };
  return deucesGame ? find(kDeucesClips) : find(kOtherClips);
}

// The table follows the game type of the active paytable, read anew on each call, so a change of
// paytable needs no update here. Without a paytable the type is None, which selects the table of
// the other games.
void LutteramAudioManager::PlayWinSoundFromResult(HandResultType result) {
  LutteramAudioManager* audio = Instance();
  if (audio == nullptr) return;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  const GameType type = paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::None;
  const bool deuces = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  if (const Engine::AudioClip* clip = audio->WinClip(result, deuces)) OnMain(*clip);
}

float LutteramAudioManager::LutteramVolumeOf(int level) {
  switch (level) {
    case 0: return 0;
    case 1: return 0.3f;
    case 2: return 0.6f;
    case 3: return 1.0f;
    default: return 0.4f;
  }
}

// Level 2 sets the main source to 0.6 and the second to 0.6 * 0.75 = 0.45. currentVolume and the
// broadcast carry the unscaled 0.6, so a listener that wants to match the second source must apply
// the share itself. Either source may be unset.
void LutteramAudioManager::SetActualVolume(int level) {
  const float volume = LutteramVolumeOf(level);
  if (Source) Source->SetVolume(volume);
  if (Source2) Source2->SetVolume(volume * kSecondSourceShare);
  currentVolume = volume;
  BroadcastVolume(volume);
}

}  // namespace Poker::Lutteram
