/*
 * Pairs clips with audio sources: UseSounds fills both sets, and the Play methods go through
 * PlayOn to start one on the other. The appear, increase and slide sounds share multiSource, so a
 * slide ends an increase still sounding, while a hand win on winSource can sound over either.
 * OnVolumeChanged keeps the separate sources as loud as the main one.
 */
#include "poker/games/vornic/VornicMultiplierAudioManager.h"

namespace Poker::Vornic {

void VornicMultiplierAudioManager::PlayOn(const Engine::Ref<Engine::AudioSource>& ref, const Engine::AudioClip& clip) {
  Engine::AudioSource* source = ref.Get();
  if (source == nullptr) return;
  // Set before Play, which starts whatever clip the source holds at that moment.
  source->clip = clip;
  source->Play();
}

void VornicMultiplierAudioManager::UseSounds(const std::function<Engine::AudioClip(const std::string&)>& clip,
                                            const std::function<Engine::Ref<Engine::AudioSource>(const char*)>& source,
                                            const std::string& multiplierWinName, const std::string& multiplierCoinName,
                                            int betSoundCount) {
  dealtWinAllHeldClip = clip("dealt_win_all_held");
  dealtWinAllHeldSource = source("DealtWinAllHeldSource");
  multiAppearsClip = clip("multi_appears");
  multiIncreaseClip = clip("multi_increase");
  multiSlideLow = clip("multi_slide_low");
  multiSlideMid = clip("multi_slide_mid");
  multiSlideHigh = clip("multi_slide_high");
  multiSource = source("MultiSource");
  winClipNoMulti = clip("win");
  winClipWithMulti = clip("win_multiplied");
  winSource = source("WinSource");
  fastDealClip = clip("fast_deal");
  fastDealSource = source("FastDealSource");
  multiplierWinClip = clip(multiplierWinName);
  multiplierWinSource = source("MultiplierWinSource");
  multiplierCoinClip = clip(multiplierCoinName);
  multiplierCoinSource = source("MultiplierCoinSource");
  // The loop starts at 1 so that bet b lands at entry b - 1. It appends where the other members
  // are overwritten, so UseSounds is meant to run once per object: a second call with 5 would
  // leave ten entries.
  for (int bet = 1; bet <= betSoundCount; ++bet) betSounds.push_back(clip("bet_" + std::to_string(bet)));
  selectHandsClip = clip("select_hands");
  tabClickClip = clip("tab_click");
  maxBetButtonClickedClip = clip("max_bet_clicked");
}

void VornicMultiplierAudioManager::OnVolumeChanged() {
  // The base goes first, so the volume it leaves on the main source is the one copied below.
  AudioManagerBehaviour::OnVolumeChanged();
  const Engine::AudioSource* main = Source.Get();
  if (main == nullptr) return;
  for (const auto* ref : {&dealtWinAllHeldSource, &multiSource, &winSource, &fastDealSource, &multiplierWinSource,
                          &multiplierCoinSource}) {
    if (Engine::AudioSource* source = ref->Get()) source->volume = main->volume;
  }
}

void VornicMultiplierAudioManager::PlayDealtWinAllHeld() { PlayOn(dealtWinAllHeldSource, dealtWinAllHeldClip); }

// A missing source counts as not playing, so a scene without one never keeps the roll-up waiting.
bool VornicMultiplierAudioManager::preRollupSoundsPlaying() const {
  const Engine::AudioSource* source = dealtWinAllHeldSource.Get();
  return source != nullptr && source->isPlaying();
}

void VornicMultiplierAudioManager::PlayMultiplierAppears() { PlayOn(multiSource, multiAppearsClip); }
void VornicMultiplierAudioManager::PlayMultiplierIncrease() { PlayOn(multiSource, multiIncreaseClip); }

void VornicMultiplierAudioManager::PlayMultiplierSlide(int multiplier) {
  if (multiplier < 2) return;
  // The bands leave gaps: 9 lies between them and 13 above them, and both fall to the low clip
  // just as 2 to 6 do.
  const bool mid = multiplier == 7 || multiplier == 8;
  const bool high = multiplier >= 10 && multiplier <= 12;
  PlayOn(multiSource, mid ? multiSlideMid : high ? multiSlideHigh : multiSlideLow);
}

void VornicMultiplierAudioManager::PlayWinSound(bool withMultiplier) {
  PlayOn(winSource, withMultiplier ? winClipWithMulti : winClipNoMulti);
}

void VornicMultiplierAudioManager::PlayFastDealSound() { PlayOn(fastDealSource, fastDealClip); }

// Only the fast-deal clip is played on this source here, so stopping it cuts no other sound.
void VornicMultiplierAudioManager::StopFastDealSound() {
  Engine::AudioSource* source = fastDealSource.Get();
  if (source != nullptr && source->isPlaying()) source->Stop();
}

void VornicMultiplierAudioManager::PlayMultiplierWinSound() { PlayOn(multiplierWinSource, multiplierWinClip); }
void VornicMultiplierAudioManager::PlayMultiplierCoinSound() { PlayOn(multiplierCoinSource, multiplierCoinClip); }
// These three clicks use the main source itself, which is why OnVolumeChanged has nothing to copy
// for them.
void VornicMultiplierAudioManager::PlaySelectHandsSound() { PlayOn(Source, selectHandsClip); }
void VornicMultiplierAudioManager::PlayTabClickSound() { PlayOn(Source, tabClickClip); }
void VornicMultiplierAudioManager::PlayMaxBetClickedSound() { PlayOn(Source, maxBetButtonClickedClip); }

}  // namespace Poker::Vornic
