/*
 * Plays the wheel game's sounds: one-shots go through the inherited PlayClip, while the bonus
 * intro, the wheel spin and the credit count have their own sources so that each can be stopped
 * alone. Stop methods end the loop first and then play the closing clip.
 */
#include "poker/games/ardemon/ArdemonAudioManager.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/CategoryWinSounds.h"

namespace Poker::Ardemon {

namespace {
// An unset source is skipped silently. Clip and loop flag are set before Play so that playback
// starts with both in place.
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

// Gives null when the current audio manager is of another type, so callers must check.
ArdemonAudioManager* ArdemonAudioManager::GetInstance() { return dynamic_cast<ArdemonAudioManager*>(Instance()); }

void ArdemonAudioManager::OnVolumeChanged() {
  // Only the dedicated sources are updated here, from the inherited currentVolume.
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
  // The intro must end by itself, because IntroThenLoop waits for isPlaying to turn false.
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
  // Only attempts 0 and 1 have a prompt; later ones are silent.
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

void ArdemonAudioManager::PlayWinSoundFromResult(HandResultType result) {
  PlayCategoryWinSound(*this, categorySounds, result);
}

}  // namespace Poker::Ardemon
