/*
 * Maps game events to clips on two sources. Bet and box sounds go to Source, with a second clip on
 * Source2 for bets above 5; the award goes to Source2, so an award and a box sound from the same
 * deal use different sources.
 */
#include "poker/games/melquade/MelquadeAudioManager.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Melquade {

namespace {
void StopOn(const Engine::Ref<Engine::AudioSource>& ref) {
  if (Engine::AudioSource* source = ref.Get()) source->Stop();
}
const Engine::AudioClip& Entry(const std::vector<Engine::AudioClip>& clips, size_t index) {
  // Static, so the reference returned for an index past the list stays valid after the call.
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
    // A bet of 3 takes entry 2; entry 0 is not reached from here because bets below 2 took the
    // branch above.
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

}  // namespace Poker::Melquade
