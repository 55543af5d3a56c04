/*
 * Plays the game's sounds through static calls that look up the live instance, so callers need no
 * reference and a call without an instance is silent. Awake and OnDestroy enter and release that
 * instance. LoadClips fills the clip fields and lists that the play methods read.
 */
#include "poker/games/halvory/HalvoryAudioManager.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "poker/core/round/CategoryWinSounds.h"

namespace Games::Poker::Halvory {

namespace {
using R = ::Poker::HandResultType;

// Taking a pointer to member lets the clip be read after the instance is found; an unset clip
// plays nothing.
void Play(const Engine::AudioClip HalvoryAudioManager::*clip) {
  if (HalvoryAudioManager* audio = HalvoryAudioManager::HalvoryInstance()) {
    if (audio->*clip) audio->PlayClip(audio->*clip);
  }
}
}  // namespace

HalvoryAudioManager* HalvoryAudioManager::HalvoryInstance() { return Engine::InstanceSlot<HalvoryAudioManager>::Get(); }

void HalvoryAudioManager::Awake() {
  AudioManagerBehaviour::Awake();
  Engine::InstanceSlot<HalvoryAudioManager>::Set(this);
}

void HalvoryAudioManager::OnDestroy() {
  Engine::InstanceSlot<HalvoryAudioManager>::Release(this);
  AudioManagerBehaviour::OnDestroy();
}

void HalvoryAudioManager::PlayMultiplySpin() { Play(&HalvoryAudioManager::MultiplySpinClip); }
void HalvoryAudioManager::PlayMultiplyHit() { Play(&HalvoryAudioManager::MultiplySpinHitClip); }
void HalvoryAudioManager::PlayMultiplyMoveClip() { Play(&HalvoryAudioManager::MultiplyMoveClip); }
void HalvoryAudioManager::PlayMultiplyXHitClip() { Play(&HalvoryAudioManager::MultiplyXHitClip); }
void HalvoryAudioManager::PlayDealing() { Play(&HalvoryAudioManager::DealingClip); }
void HalvoryAudioManager::PlayTurboDeal() { Play(&HalvoryAudioManager::TurboDealClip); }

void HalvoryAudioManager::PlayBetPerHand(int bet) {
  HalvoryAudioManager* audio = HalvoryInstance();
  if (audio == nullptr || audio->BetPerHandClips.empty() || bet < 1) return;
  // Bets past the list use its last clip: with six clips, bet 2 takes entry 1 and bet 9 takes
  // entry 5. The empty check above keeps the index from going below zero.
  const size_t entry = static_cast<size_t>(std::min<int>(bet, static_cast<int>(audio->BetPerHandClips.size())) - 1);
  audio->PlayClip(audio->BetPerHandClips[entry]);
}

void HalvoryAudioManager::PlaySelectHands(int hands) {
  Play(hands == 1 ? &HalvoryAudioManager::HandsOneClip : &HalvoryAudioManager::HandsOtherClip);
}

void HalvoryAudioManager::PlayWinSoundFromResult(R result) {
  if (HalvoryAudioManager* audio = HalvoryInstance()) ::Poker::PlayCategoryWinSound(*audio, audio->CategorySound, result);
}

void HalvoryAudioManager::LoadClips() {
  using Engine::AudioClip;
  MultiplySpinClip = AudioClip::Named("multiply_spin");
  MultiplySpinHitClip = AudioClip::Named("multiply_hit");
  // Clips are appended, so the list must start empty for entry 0 to be bet_1.
  for (int i = 1; i <= 6; ++i) BetPerHandClips.push_back(AudioClip::Named("bet_" + std::to_string(i)));
  HandsOneClip = AudioClip::Named("hands_one");
  HandsOtherClip = AudioClip::Named("hands_other");
  MultiplyMoveClip = AudioClip::Named("multiply_move");
  MultiplyXHitClip = AudioClip::Named("multiply_x_hit");
  DealingClip = AudioClip::Named("card_deal");
  TurboDealClip = AudioClip::Named("turbo_deal");
  // Nine sounds serve 14 entries: entries 0 to 8 take hand_win_1 to hand_win_9, then entry 9
  // starts again at 1 and entry 13 ends on 5.
  for (int i = 0; i < 14; ++i) CategorySound.push_back(AudioClip::Named("hand_win_" + std::to_string(i % 9 + 1)));
}

}  // namespace Games::Poker::Halvory
