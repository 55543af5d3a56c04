#include "poker/games/melquade/MelquadeAudioManager.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Melquade {

namespace {
void PlayOn(const Engine::Ref<Engine::AudioSource>& ref, const Engine::AudioClip& clip) {
  Engine::AudioSource* source = ref.Get();
  if (source == nullptr) return;
  source->clip = clip;
  source->Play();
}
void StopOn(const Engine::Ref<Engine::AudioSource>& ref) {
  if (Engine::AudioSource* source = ref.Get()) source->Stop();
}
const Engine::AudioClip& Entry(const std::vector<Engine::AudioClip>& clips, size_t index) {
  static const Engine::AudioClip none;
  return index < clips.size() ? clips[index] : none;
}
}  // namespace

MelquadeAudioManager* MelquadeAudioManager::Instance() { return Engine::InstanceSlot<MelquadeAudioManager>::Get(); }

void MelquadeAudioManager::Awake() {
  AudioManagerBehaviour::Awake();
  Engine::InstanceSlot<MelquadeAudioManager>::Set(this);
}

void MelquadeAudioManager::OnDestroy() {
  Engine::InstanceSlot<MelquadeAudioManager>::Release(this);
  AudioManagerBehaviour::OnDestroy();
}

void MelquadeAudioManager::PlayBetSound(int bet) {
  if (bet < 2) {
    PlayOn(Source, selectHandsClip);
  } else if (bet <= 5) {
    PlayOn(Source, Entry(betSounds, static_cast<size_t>(bet - 1)));
  } else {
    PlayOn(Source, BetMaxSound);
    PlayOn(Source2, maxBetButtonClickedClip);
  }
}

void MelquadeAudioManager::PlayBonusBoxSound(bool on) { PlayOn(Source, Entry(bonusBoxSounds, on ? 1 : 0)); }
void MelquadeAudioManager::PlayBonusWonSound() { PlayOn(Source2, bonusWon); }
void MelquadeAudioManager::StopAllSounds() {
  StopOn(Source);
  StopOn(Source2);
}
void MelquadeAudioManager::PlayDealtWinAllHeld() { PlayOn(dealtWinAllHeldSource, dealtWinAllHeldClip); }
void MelquadeAudioManager::PlayMultiplierAppears() { PlayOn(multiSource, multiAppearsClip); }
void MelquadeAudioManager::PlayMultiplierIncrease() { PlayOn(multiSource, multiIncreaseClip); }

void MelquadeAudioManager::PlayMultiplierSlide(int multiplier) {
  if (multiplier < 2) return;
  if (multiplier == 7 || multiplier == 8) {
    PlayOn(multiSource, multiSlideMid);
  } else if (multiplier >= 10 && multiplier <= 12) {
    PlayOn(multiSource, multiSlideHigh);
  } else {
    PlayOn(multiSource, multiSlideLow);
  }
}

void MelquadeAudioManager::PlayWinSound(bool withMultiplier) {
  PlayOn(winSource, withMultiplier ? winClipWithMulti : winClipNoMulti);
}
void MelquadeAudioManager::PlayFastDealSound() { PlayOn(fastDealSource, fastDealClip); }
void MelquadeAudioManager::StopFastDealSound() {
  Engine::AudioSource* source = fastDealSource.Get();
  if (source != nullptr && source->isPlaying()) source->Stop();
}
bool MelquadeAudioManager::preRollupSoundsPlaying() {
  Engine::AudioSource* source = dealtWinAllHeldSource.Get();
  return source != nullptr && source->isPlaying();
}
void MelquadeAudioManager::PlayMultiplierWinSound() { PlayOn(multiplierWinSource, multiplierWinClip); }
void MelquadeAudioManager::PlayMultiplierCoinSound() { PlayOn(multiplierCoinSource, multiplierCoinClip); }
void MelquadeAudioManager::PlaySelectHandsSound() { PlayOn(Source, selectHandsClip); }
void MelquadeAudioManager::PlayTabClickSound() { PlayOn(Source, tabClickClip); }
void MelquadeAudioManager::PlayMaxBetClickedSound() { PlayOn(Source, maxBetButtonClickedClip); }

void MelquadeAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  Engine::AudioSource* main = Source.Get();
  if (main == nullptr) return;
  for (const auto* ref : {&dealtWinAllHeldSource, &multiSource, &winSource, &fastDealSource, &multiplierWinSource,
                          &multiplierCoinSource}) {
    if (Engine::AudioSource* source = ref->Get()) source->volume = main->volume;
  }
}

}  // namespace Poker::Melquade
