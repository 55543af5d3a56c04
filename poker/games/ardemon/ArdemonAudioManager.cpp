#include "poker/games/ardemon/ArdemonAudioManager.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Ardemon {

namespace {
using R = HandResultType;
void Loop(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip) {
  if (Engine::AudioSource* s = source.Get()) {
    s->clip = clip;
    s->loop = true;
    s->Play();
  }
}
void Stop(const Engine::Ref<Engine::AudioSource>& source) {
  if (Engine::AudioSource* s = source.Get()) s->Stop();
}
}  // namespace

ArdemonAudioManager* ArdemonAudioManager::GetInstance() { return dynamic_cast<ArdemonAudioManager*>(Instance()); }

void ArdemonAudioManager::OnVolumeChanged() {
  for (const auto* source : {&bonusIntroSource, &bonusCreditsSource, &wheelSpinSource}) {
    if (Engine::AudioSource* s = source->Get()) s->volume = currentVolume;
  }
}

void ArdemonAudioManager::PlayWheelWon(int type) {
  switch (type) {
    case 1: PlayClip(bronzeWheelWonClip); break;
    case 2: PlayClip(silverWheelWonClip); break;
    case 3: PlayClip(goldWheelWonClip); break;
    default: break;
  }
}

void ArdemonAudioManager::PlayBonusIntro() {
  Engine::AudioSource* s = bonusIntroSource.Get();
  if (s == nullptr) return;
  s->clip = bonusIntroClip;
  s->loop = false;
  s->Play();
  StartRoutine(IntroThenLoop());
}

Engine::Routine ArdemonAudioManager::IntroThenLoop() {
  while (bonusIntroSource && bonusIntroSource->isPlaying()) co_await Engine::NextFrame();
  // Stopped meanwhile (the spin began): the loop stays silent.
  if (Engine::AudioSource* s = bonusIntroSource.Get(); s != nullptr && s->clip.name == bonusIntroClip.name) Loop(bonusIntroSource, bonusIntroLoopClip);
}

void ArdemonAudioManager::StopBonusIntro() { Stop(bonusIntroSource); }

void ArdemonAudioManager::PlaySpinPrompt(int attempt) {
  if (attempt == 0) PlayClip(spinPrompt1Clip);
  if (attempt == 1) PlayClip(spinPrompt2Clip);
}

void ArdemonAudioManager::PlayWheelSpin() { Loop(wheelSpinSource, wheelSpinClip); }

void ArdemonAudioManager::PlayWheelStop() {
  Stop(wheelSpinSource);
  PlayClip(wheelStopClip);
}

void ArdemonAudioManager::PlayBonusCredits() { Loop(bonusCreditsSource, bonusCreditsClip); }

void ArdemonAudioManager::PlayBonusCreditsStop() {
  Stop(bonusCreditsSource);
  PlayClip(bonusCreditsStopClip);
}

int ArdemonAudioManager::CategoryIndex(HandResultType result, bool deuces) {
  if (deuces) {
    switch (result) {
      case R::RoyalFlush_NoWild: return 0;
      case R::FourW: return 1;
      case R::RoyalFlush_Wild: return 2;
      case R::FiveK: return 3;
      case R::StraightFlush: return 4;
      case R::FourOfAKind: return 5;
      case R::FullHouse: return 6;
      case R::Flush: return 7;
      case R::Straight: return 8;
      case R::ThreeOfAKind: return 9;
      default: return -1;
    }
  }
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourOfAKind_AceKicker:
    case R::FourW: return 2;
    case R::FourOfAKind_234Kicker: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourOfAKind_234: return 5;
    case R::FourOfAKind_5ThruK:
    case R::FourTwoPlusAce: return 6;
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::ThreeOfAKind:
    case R::FiveOfAKind_Aces: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    default: return -1;
  }
}

void ArdemonAudioManager::PlayWinSoundFromResult(HandResultType result) {
  bool deuces = false;
  if (Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable()) {
    deuces = paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::Deuces;
  }
  const int index = CategoryIndex(result, deuces);
  if (index < 0 || index >= static_cast<int>(categorySounds.size())) return;
  const Engine::AudioClip& clip = categorySounds[static_cast<size_t>(index)];
  if (clip) PlayClip(clip);
}

}  // namespace Poker::Ardemon
