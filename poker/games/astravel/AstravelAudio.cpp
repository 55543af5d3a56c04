#include "poker/games/astravel/AstravelAudio.h"

#include "poker/core/cards/HandResultType.h"

namespace Poker::Astravel {

using R = HandResultType;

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
  for (const Engine::Ref<Engine::AudioSource>* source : {&multiSource, &dealtWinSource}) {
    if (Engine::AudioSource* target = source->Get()) target->SetVolume(currentVolume);
  }
}

int AstravelAudio::EvalWinEntry(HandResultType result) {
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourW:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FiveK:
    case R::FourOfAKind_234Kicker:
    case R::FiveDeuces: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourTwoPlusAce:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind: return 6;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::FiveOfAKind_Aces:
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    case R::Nothing: return -1;
    default: return 5;
  }
}

void AstravelAudio::PlayEvalWinSound(HandResultType result) {
  const int entry = EvalWinEntry(result);
  if (entry < 0) {
    PlayEvalNoWinSound();
    return;
  }
  if (static_cast<size_t>(entry) < evalWinSounds.size()) PlayOn(evalWinSource.Get(), evalWinSounds[static_cast<size_t>(entry)]);
}

}  // namespace Poker::Astravel
