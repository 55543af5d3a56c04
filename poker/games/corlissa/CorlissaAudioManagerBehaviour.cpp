/*
 * Plays this game's clips through static calls that look up the current sound manager each time.
 * Instance gives null when that manager is of another type, and PlayOnce drops a null source or an
 * empty clip, so a call with nothing to play is silent.
 */
#include "poker/games/corlissa/CorlissaAudioManagerBehaviour.h"

#include "engine/audio/AudioSource.h"

namespace Poker::Corlissa {

namespace {
void PlayOnce(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->PlayOneShot(clip);
}
}  // namespace

CorlissaAudioManagerBehaviour* CorlissaAudioManagerBehaviour::Instance() {
  return dynamic_cast<CorlissaAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

void CorlissaAudioManagerBehaviour::PlayBetAllClip(int clipIndex) {
  CorlissaAudioManagerBehaviour* audio = Instance();
  // With three clips, 0 to 2 play, while -1 and 3 are ignored.
  if (audio == nullptr || clipIndex < 0 || static_cast<size_t>(clipIndex) >= audio->betClips.size()) return;
  PlayOnce(audio->Source2.Get(), audio->betClips[static_cast<size_t>(clipIndex)]);
}

void CorlissaAudioManagerBehaviour::PlayWinSpecialClip() {
  if (CorlissaAudioManagerBehaviour* audio = Instance()) PlayOnce(audio->Source2.Get(), audio->winSpecialClip);
}

void CorlissaAudioManagerBehaviour::PlayDealWinSound() {
  if (CorlissaAudioManagerBehaviour* audio = Instance()) PlayOnce(audio->Source2.Get(), audio->DealWinSound);
}

void CorlissaAudioManagerBehaviour::PlayEvalWinSound(int index) {
  CorlissaAudioManagerBehaviour* audio = Instance();
  if (audio == nullptr || index < 0 || static_cast<size_t>(index) >= audio->evalWinSounds.size()) return;
  // Category wins use their own source; the other calls here share Source2.
  PlayOnce(audio->evalWinSource.Get(), audio->evalWinSounds[static_cast<size_t>(index)]);
}

}  // namespace Poker::Corlissa
