/*
 * Plays the deluxe game's sounds through two sources, one for the wheel and one for the bonus
 * music, while bet steps go through the base class's PlayClip. Each source holds one current clip,
 * so a new sound set on it takes the place of the last. A missing source makes its sounds silent
 * and is no error.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"

#include <algorithm>

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::FendrixDeluxe {

FendrixDeluxeAudio* FendrixDeluxeAudio::Instance() {
  return dynamic_cast<FendrixDeluxeAudio*>(AudioManagerBehaviour::Instance());
}

void FendrixDeluxeAudio::BetUp(int32_t betIndex) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const size_t hands = dealer != nullptr ? dealer->Hands.size() : 0;
  // The table turns a bet step into an index in betSounds. Step 3 with three hands and step 5 with
  // five hands both give clip 11, the first raise after each hand has its first coin.
  const std::vector<int32_t>* order = hands == 5 ? &betSoundSortOrders_5 : hands == 3 ? &betSoundSortOrders_3 : nullptr;
  // Also covers the index of -1 that ZeroBet leaves behind.
  if (order == nullptr || betIndex < 0 || static_cast<size_t>(betIndex) >= order->size()) return;
  const int32_t clip = (*order)[static_cast<size_t>(betIndex)];
  if (clip < 0 || static_cast<size_t>(clip) >= betSounds.size()) return;
  PlayClip(betSounds[static_cast<size_t>(clip)]);
}

void FendrixDeluxeAudio::PlayWheelStop() {
  if (Engine::AudioSource* source = wheelSource.Get()) {
    source->clip = wheelStop;
    source->Play();
  }
}

void FendrixDeluxeAudio::PlaySpinButtonFlash() {
  if (Engine::AudioSource* source = wheelSource.Get()) {
    source->clip = spinButtonFlash;
    source->Play();
  }
}

void FendrixDeluxeAudio::PlayBonusLoop() {
  if (Engine::AudioSource* source = bonusSource.Get()) {
    source->clip = bonusStart;
    // Loop leaves the source looping, so this must be reset or the start clip would repeat.
    source->loop = false;
    source->Play();
  }
  Invoke("LoopBonus", [this] { LoopBonus(); }, bonusStart.length);
}

void FendrixDeluxeAudio::Loop(const Engine::AudioClip& clip) {
  if (Engine::AudioSource* source = bonusSource.Get()) {
    source->clip = clip;
    source->loop = true;
    source->Play();
  }
}

void FendrixDeluxeAudio::LoopBonus() { Loop(bonusMusic); }
void FendrixDeluxeAudio::PlaySpinMusic() { Loop(spinMusic); }

void FendrixDeluxeAudio::StopBonusLoop() {
  if (Engine::AudioSource* source = bonusSource.Get()) source->Stop();
}

void FendrixDeluxeAudio::PlayBonusWin(int index) {
  Engine::AudioSource* source = bonusSource.Get();
  if (source == nullptr || bonusWins.empty()) return;
  // Emptiness is ruled out above, since size() - 1 would wrap around. With 4 clips, index 9 plays
  // clip 3 and index -2 plays clip 0.
  const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), bonusWins.size() - 1);
  source->loop = false;
  source->PlayOneShot(bonusWins[at]);
}

void FendrixDeluxeAudio::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  if (Engine::AudioSource* source = wheelSource.Get()) source->volume = currentVolume;
  if (Engine::AudioSource* source = bonusSource.Get()) source->volume = currentVolume;
}

}  // namespace Poker::FendrixDeluxe
