/*
 * Plays the game's own clips through PlayOn, which puts a clip on a scene source and starts it.
 * The dealer and the event listener reach it through StreakInstance and test the result for null,
 * so a scene with another sound manager stays silent. preRollupSoundsPlaying and
 * AllHeldClipSeconds serve the dealer's wait before the roll-up.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"

namespace Poker::VornicBonusStreak {

VornicBonusStreakAudioManager* VornicBonusStreakAudioManager::StreakInstance() {
  return dynamic_cast<VornicBonusStreakAudioManager*>(AudioManagerBehaviour::Instance());
}

// A missing source or an unset clip plays nothing and leaves the source's present clip alone.
void VornicBonusStreakAudioManager::PlayOn(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip) {
  Engine::AudioSource* target = source.Get();
  if (target == nullptr || !clip) return;
  target->clip = clip;
  target->Play();
}

void VornicBonusStreakAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  // The base's source gives the volume when there is one; currentVolume stands in without it.
  const float volume = Source ? Source->volume : currentVolume;
  for (const Engine::Ref<Engine::AudioSource>* source : {&dealtWinAllHeldSource, &multiSource, &winSource, &fastDealSource}) {
    if (Engine::AudioSource* target = source->Get()) target->SetVolume(volume);
  }
}

void VornicBonusStreakAudioManager::PlayDealtWinAllHeld() { PlayOn(dealtWinAllHeldSource, dealtWinAllHeldClip); }
void VornicBonusStreakAudioManager::PlayMultiplierAppears() { PlayOn(multiSource, multiAppearsClip); }
void VornicBonusStreakAudioManager::PlayMultiplierIncrease() { PlayOn(multiSource, multiIncreaseClip); }

void VornicBonusStreakAudioManager::PlayMultiplierSlide(int multi) {
  // The listener passes 1 when no hand has a multiplier, so such a deal has no slide sound.
  if (multi <= 1) return;
  if (multi == 7 || multi == 8) {
    PlayOn(multiSource, multiSlideMid);
  } else if (multi >= 10 && multi <= 12) {
    PlayOn(multiSource, multiSlideHigh);
  } else {
    PlayOn(multiSource, multiSlideLow);
  }
}

void VornicBonusStreakAudioManager::PlayWinSound(bool hasMulti) {
  PlayOn(winSource, hasMulti ? winClipWithMulti : winClipNoMulti);
}

void VornicBonusStreakAudioManager::PlayFastDealSound() { PlayOn(fastDealSource, fastDealClip); }

void VornicBonusStreakAudioManager::StopFastDealSound() {
  if (Engine::AudioSource* source = fastDealSource.Get(); source != nullptr && source->isPlaying()) source->Stop();
}

bool VornicBonusStreakAudioManager::preRollupSoundsPlaying() const {
  const Engine::AudioSource* source = dealtWinAllHeldSource.Get();
  // A missing source counts as not playing, so it never holds up the roll-up.
  return source != nullptr && source->isPlaying();
}

float VornicBonusStreakAudioManager::AllHeldClipSeconds() const { return dealtWinAllHeldClip.length; }

}  // namespace Poker::VornicBonusStreak
