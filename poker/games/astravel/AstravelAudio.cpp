/*
 * Plays the game's token, dealt-win and evaluation clips by putting a clip on its audio source and
 * starting it. The token methods all go through multiSource, so each one replaces the clip set
 * there before, while IsDealtWinPlaying looks only at dealtWinSource.
 */
#include "poker/games/astravel/AstravelAudio.h"

#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/TableSounds.h"

namespace Poker::Astravel {

AstravelAudio* AstravelAudio::Instance() { return dynamic_cast<AstravelAudio*>(AudioManagerBehaviour::Instance()); }

void AstravelAudio::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

bool AstravelAudio::IsDealtWinPlaying() const {
  const Engine::AudioSource* source = dealtWinSource.Get();
  return source != nullptr && source->isPlaying();
}

void AstravelAudio::PlayMultiAppears() { PlayOn(multiSource.Get(), multiAppear); }
void AstravelAudio::PlayMultiMove() { PlayOn(multiSource.Get(), multiMove); }
void AstravelAudio::PlayMultiLeave() { PlayOn(multiSource.Get(), multiLeave); }
void AstravelAudio::PlayMultiWin() { PlayOn(multiSource.Get(), multiWin); }
void AstravelAudio::PlayDealtWinAllHeld() { PlayOn(dealtWinSource.Get(), dealtWinAllHeld); }

void AstravelAudio::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  // These two sources are declared by this class, so the override passes the volume on to them
  // itself; one that is not set is skipped.
  for (const Engine::Ref<Engine::AudioSource>* source : {&multiSource, &dealtWinSource}) {
    if (Engine::AudioSource* target = source->Get()) target->SetVolume(currentVolume);
  }
}

void AstravelAudio::PlayEvalWinSound(HandResultType result) {
  const int entry = EvalWinClipEntry(result);
  // A negative entry means the result has no win clip and gets the no-win sound instead. An entry
  // beyond the end of evalWinSounds stays silent.
  if (entry < 0) {
    PlayEvalNoWinSound();
    return;
  }
  if (static_cast<size_t>(entry) < evalWinSounds.size()) PlayOn(evalWinSource.Get(), evalWinSounds[static_cast<size_t>(entry)]);
}

}  // namespace Poker::Astravel
