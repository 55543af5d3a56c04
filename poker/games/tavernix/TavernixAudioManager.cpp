/*
 * Plays the game's clips on two inherited sources, Source and Source2. Each play goes through
 * PlayOn, which puts the clip into the source, so a later sound on that source replaces the
 * earlier clip. A missing source, an empty clip or an index outside its list gives silence.
 */
#include "poker/games/tavernix/TavernixAudioManager.h"

namespace Poker::Tavernix {

TavernixAudioManager* TavernixAudioManager::TavernixInstance() {
  return dynamic_cast<TavernixAudioManager*>(AudioManagerBehaviour::Instance());
}

void TavernixAudioManager::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

// The base runs first, so the volume copied from Source is the one it leaves there.
void TavernixAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  const float volume = Source ? Source->volume : currentVolume;
  for (const Engine::Ref<Engine::AudioSource>* source : {&dealtWinAllHeldSource, &multiSource, &winSource, &fastDealSource}) {
    if (Engine::AudioSource* target = source->Get()) target->SetVolume(volume);
  }
}

void TavernixAudioManager::PlayBetSound(int bet) {
  if (bet < 2) {
    PlayOn(Source.Get(), selectHandsClip);
  } else if (bet > 5) {
    // Two sources are needed here: on a single one the second clip would replace the first.
    PlayOn(Source.Get(), BetMaxSound);
    PlayOn(Source2.Get(), maxBetButtonClickedClip);
  } else if (static_cast<size_t>(bet - 1) < betSounds.size()) {
    // Bet 2 reads entry 1 and bet 5 entry 4, so a four-entry list leaves bet 5 silent.
    PlayOn(Source.Get(), betSounds[static_cast<size_t>(bet - 1)]);
  }
}

void TavernixAudioManager::PlaySelectHandsSound() { PlayOn(Source.Get(), selectHandsClip); }
void TavernixAudioManager::PlayTabClickSound() { PlayOn(Source.Get(), tabClickClip); }
void TavernixAudioManager::PlayMaxBetClickedSound() { PlayOn(Source.Get(), maxBetButtonClickedClip); }

void TavernixAudioManager::PlayMultiplierSound(int index) {
  if (index < 0 || static_cast<size_t>(index) >= multiplierSounds.size()) return;
  PlayOn(Source2.Get(), multiplierSounds[static_cast<size_t>(index)]);
}

void TavernixAudioManager::StopAllSounds() {
  if (Engine::AudioSource* main = Source.Get()) main->Stop();
  if (Engine::AudioSource* second = Source2.Get()) second->Stop();
}

}  // namespace Poker::Tavernix
