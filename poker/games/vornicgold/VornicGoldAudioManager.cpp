#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

namespace {
void PlayOn(const Engine::Ref<Engine::AudioSource>& ref, const Engine::AudioClip& clip) {
  Engine::AudioSource* source = ref.Get();
  if (source == nullptr) return;
  source->clip = clip;
  source->Play();
}
}  // namespace

VornicGoldAudioManager* VornicGoldAudioManager::GoldInstance() {
  return dynamic_cast<VornicGoldAudioManager*>(AudioManagerBehaviour::Instance());
}

void VornicGoldAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  const Engine::AudioSource* main = Source.Get();
  if (main == nullptr) return;
  for (const auto* ref : {&dealtWinAllHeldSource, &multiSource, &winSource, &fastDealSource, &multiplierWinSource,
                          &multiplierCoinSource}) {
    if (Engine::AudioSource* source = ref->Get()) source->volume = main->volume;
  }
}

void VornicGoldAudioManager::PlayDealtWinAllHeld() { PlayOn(dealtWinAllHeldSource, dealtWinAllHeldClip); }

bool VornicGoldAudioManager::preRollupSoundsPlaying() const {
  const Engine::AudioSource* source = dealtWinAllHeldSource.Get();
  return source != nullptr && source->isPlaying();
}

void VornicGoldAudioManager::PlayMultiplierAppears() { PlayOn(multiSource, multiAppearsClip); }
void VornicGoldAudioManager::PlayMultiplierIncrease() { PlayOn(multiSource, multiIncreaseClip); }

void VornicGoldAudioManager::PlayMultiplierSlide(int multiplier) {
  if (multiplier < 2) return;
  const bool mid = multiplier == 7 || multiplier == 8;
  const bool high = multiplier >= 10 && multiplier <= 12;
  PlayOn(multiSource, mid ? multiSlideMid : high ? multiSlideHigh : multiSlideLow);
}

void VornicGoldAudioManager::PlayWinSound(bool withMultiplier) {
  PlayOn(winSource, withMultiplier ? winClipWithMulti : winClipNoMulti);
}

void VornicGoldAudioManager::PlayFastDealSound() { PlayOn(fastDealSource, fastDealClip); }

void VornicGoldAudioManager::StopFastDealSound() {
  Engine::AudioSource* source = fastDealSource.Get();
  if (source != nullptr && source->isPlaying()) source->Stop();
}

void VornicGoldAudioManager::PlayMultiplierWinSound() { PlayOn(multiplierWinSource, multiplierWinClip); }
void VornicGoldAudioManager::PlayMultiplierCoinSound() { PlayOn(multiplierCoinSource, multiplierCoinClip); }

void VornicGoldAudioManager::PlayBetSound(int bet) {
  if (bet < 1) return;
  const size_t entry = static_cast<size_t>(bet - 1);
  if (bet <= 5) {
    if (entry < betSounds.size()) PlayOn(Source, betSounds[entry]);
  } else {
    PlayOn(Source, BetMaxSound);
  }
}

void VornicGoldAudioManager::PlaySelectHandsSound() { PlayOn(Source, selectHandsClip); }
void VornicGoldAudioManager::PlayTabClickSound() { PlayOn(Source, tabClickClip); }
void VornicGoldAudioManager::PlayMaxBetClickedSound() { PlayOn(Source, maxBetButtonClickedClip); }

}  // namespace Poker::VornicGold
