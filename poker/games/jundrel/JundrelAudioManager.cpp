/*
 * Gives the game's sounds their own audio sources, so a win, the bonus intro and the electricity
 * loop can sound together without replacing one another's clip. The static calls look up the
 * current manager and do nothing when it is of another kind. Results are turned into list entries
 * by the index functions, where -1 means no sound. The bonus loop runs as a routine that fades
 * itself and the intro, and ends both after StopBonusLoops clears loopBonusSounds.
 */
#include "poker/games/jundrel/JundrelAudioManager.h"

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Jundrel {

namespace {

using R = HandResultType;

JundrelAudioManager* Audio() { return JundrelAudioManager::GetInstance(); }

void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip, bool loop, float volume) {
  // A missing source or clip returns before anything changes, so whatever the source was playing
  // goes on.
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->loop = loop;
  source->SetVolume(volume);
  source->Play();
}

}  // namespace

// Null when there is no audio manager or the current one belongs to another game; callers must
// test for it.
JundrelAudioManager* JundrelAudioManager::GetInstance() {
  return dynamic_cast<JundrelAudioManager*>(AudioManagerBehaviour::Instance());
}


// Entry of a result in categorySounds. Wild-deuce games number their sounds differently: a full
// house is entry 6 there and entry 8 elsewhere, so the list must be filled to match the game type.
int JundrelAudioManager::CategorySoundIndex(GameType type, HandResultType result) {
  if (type == GameType::Deuces || type == GameType::DeucesWildBonus) {
    switch (result) {
      case R::RoyalFlush_NoWild: return 0;
      case R::FourW: return 1;
      case R::RoyalFlush_Wild: return 2;
      case R::FiveK: return 3;
      case R::StraightFlush: return 4;
      case R::FullHouse: return 6;
      case R::FourOfAKind: case R::Flush: return 7;
      case R::Straight: return 8;
      case R::ThreeOfAKind: return 9;
      default: return -1;
    }
  }
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourOfAKind_AceKicker: case R::FourOfAKind: case R::FourW: return 2;
    case R::FourOfAKind_234Kicker: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourOfAKind_234: return 5;
    case R::FourOfAKind_5ThruK: case R::FourTwoPlusAce: return 6;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::ThreeOfAKind: case R::FiveOfAKind_Aces: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    default: return -1;
  }
}

// Entry in bonusIntros: two pair 0, three of a kind 1, and results not named here 2. Jacks or
// better gives -1, which PlayBonusIntro takes as silence.
int JundrelAudioManager::BonusIntroIndex(HandResultType result) {
  switch (result) {
    case R::ThreeOfAKind: return 1;
    case R::TwoPair: return 0;
    case R::JacksOrBetter: return -1;
    default: return 2;
  }
}

// Holds the same values as BonusIntroIndex in a switch of its own, so a change to one does not
// reach the other.
int JundrelAudioManager::GetBonusLevelByResult(HandResultType result) {
  switch (result) {
    case R::ThreeOfAKind: return 1;
    case R::TwoPair: return 0;
    case R::JacksOrBetter: return -1;
    default: return 2;  // PairAces, QB, JacksOrBetterOr2Pair and every other result
  }
}

void JundrelAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  fadeDownVolume = currentVolume / 10;
  // While the looped sounds are faded, currentVolume itself drops to the tenth, so a level of 0.5
  // reaches every source below as 0.05.
  if (loopedSoundsAreFaded) currentVolume = fadeDownVolume;
  for (Engine::AudioSource* source : {bonusIntroSource.Get(), electricitySource.Get(), transformerSource.Get(),
                                      winSource.Get(), allHeldSource.Get(), betMaxSource.Get()}) {
    if (source != nullptr) source->SetVolume(currentVolume);
  }
}

void JundrelAudioManager::StartElectricityLoop() {
  JundrelAudioManager* audio = Audio();
  if (audio == nullptr) return;
  PlayOn(audio->electricitySource.Get(), audio->electricityLoop, true, audio->currentVolume);
  audio->StartRoutine(audio->ElectricityLoop());
}

// Plays at full level for kFadeStart seconds, then lowers the loop by kFadeStep a frame until it
// reaches kFadeLevel of the current volume. It then idles until the flag is cleared and stops the
// sources. The fade goes by frames, so its length depends on the frame rate.
Engine::Routine JundrelAudioManager::ElectricityLoop() {
  loopBonusSounds = true;
  co_await Engine::Seconds(kFadeStart);
  fadeDownVolume = currentVolume * kFadeLevel;
  Engine::AudioSource* loop = electricitySource.Get();
  while (loopBonusSounds && loop != nullptr && loop->volume > fadeDownVolume) {
    loop->SetVolume(loop->volume - kFadeStep);
    Engine::AudioSource* intro = bonusIntroSource.Get();
    // The intro follows the loop's level, so both sink together.
    if (intro != nullptr && intro->isPlaying()) intro->SetVolume(loop->volume);
    co_await Engine::NextFrame();
  }
  while (loopBonusSounds) co_await Engine::NextFrame();
  if (Engine::AudioSource* source = electricitySource.Get()) source->Stop();
  Engine::AudioSource* intro = bonusIntroSource.Get();
  // The intro is played as a loop and would not end by itself.
  if (intro != nullptr && intro->isPlaying()) intro->Stop();
}

void JundrelAudioManager::StopBonusLoops() {
  // Only clears the flag; the sources stop when the routine next resumes and sees it.
  if (JundrelAudioManager* audio = Audio()) audio->loopBonusSounds = false;
}

void JundrelAudioManager::PlayBonusIntro(HandResultType result) {
  JundrelAudioManager* audio = Audio();
  const int intro = BonusIntroIndex(result);
  if (audio == nullptr || intro < 0 || static_cast<size_t>(intro) >= audio->bonusIntros.size()) return;
  PlayOn(audio->bonusIntroSource.Get(), audio->bonusIntros[static_cast<size_t>(intro)], true, audio->currentVolume);
}

void JundrelAudioManager::PlayBetMax() {
  if (JundrelAudioManager* audio = Audio()) {
    PlayOn(audio->betMaxSource.Get(), audio->BetMaxSound, false, audio->currentVolume);
  }
}

void JundrelAudioManager::PlayTransformer(bool appearing) {
  if (JundrelAudioManager* audio = Audio()) {
    PlayOn(audio->transformerSource.Get(), appearing ? audio->transformerAppear : audio->transformerRetract, false,
           audio->currentVolume);
  }
}

void JundrelAudioManager::PlayLooseSound() {
  if (JundrelAudioManager* audio = Audio()) audio->PlayClip(audio->looseSound);
}

void JundrelAudioManager::BetUp(int index) {
  // The bet steps count from 0; a press that the credits refused (-1) plays the first step's click.
  if (betSounds.empty()) return;
  // An index past the list keeps to the last sound: with five sounds, index 7 plays entry 4. The
  // empty list had to be ruled out first, because size() - 1 would wrap around to a huge number.
  const size_t entry = index < 0 ? 0 : std::min(static_cast<size_t>(index), betSounds.size() - 1);
  PlayClip(betSounds[entry]);
}

void JundrelAudioManager::PlayWinSoundFromResult(HandResultType result) {
  JundrelAudioManager* audio = Audio();
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // The paytable is needed because its game type decides the numbering of the sounds.
  if (audio == nullptr || paytable == nullptr) return;
  const int entry = CategorySoundIndex(paytable->GetGameType(Paytable::PaytableType::Standard), result);
  // Results without a sound, and entries the list does not reach, play nothing.
  if (entry < 0 || static_cast<size_t>(entry) >= audio->categorySounds.size()) return;
  PlayOn(audio->winSource.Get(), audio->categorySounds[static_cast<size_t>(entry)], false, audio->currentVolume);
}

void JundrelAudioManager::PlayAllHeldWin() {
  if (JundrelAudioManager* audio = Audio()) PlayOn(audio->allHeldSource.Get(), audio->allHeldWin, false, audio->currentVolume);
}

// Reads the source itself, so it turns false once the clip has run out; a missing manager or
// source also counts as not playing.
bool JundrelAudioManager::IsAllHeldWinPlaying() {
  JundrelAudioManager* audio = Audio();
  Engine::AudioSource* source = audio != nullptr ? audio->allHeldSource.Get() : nullptr;
  return source != nullptr && source->isPlaying();
}

}  // namespace Poker::Jundrel
