/*
 * Plays the rack's sounds through static calls that first look up the scene's manager and do
 * nothing if it is of another kind. Breaks, pockets and sparkles end in PlaySecond, which plays
 * one-shots on the second source. The Bet Max run of breaks is a routine on the manager, so its
 * caller does not wait for it.
 */
#include "poker/games/hobrenn/HobrennAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Poker::Hobrenn {

HobrennAudioManager* HobrennAudioManager::HobrennInstance() { return dynamic_cast<HobrennAudioManager*>(Instance()); }

void HobrennAudioManager::PlaySelectHands(int hands) {
  Engine::Log::Info("Play Select Hands ", hands);
  if (HobrennInstance() != nullptr) Morvane_AudioManagerBehaviour::PlaySelectHands(hands);
}

void HobrennAudioManager::PlayBetMaxBalls() {
  if (HobrennAudioManager* audio = HobrennInstance()) audio->StartRoutine(audio->BetMaxRollBalls());
}

Engine::Routine HobrennAudioManager::BetMaxRollBalls() {
  for (int i = 0; i < kBetMaxBreaks; ++i) {
    PlayAnyOf(breakSound);
    // The wait also follows the last break, so the whole routine lasts about 1 to 2 seconds.
    co_await Engine::Seconds(Engine::Random::Range(kBreakGapMin, kBreakGapMax));
  }
}

void HobrennAudioManager::PlaySecond(const Engine::AudioClip& clip) {
  if (clip && Source2) Source2->PlayOneShot(clip);
}

void HobrennAudioManager::PlayAnyOf(const std::vector<Engine::AudioClip>& clips) {
  if (clips.empty()) return;
  // Three clips give Range(0, 3); the index stays within 0 to 2 only because the integer upper
  // bound is exclusive. The empty list has to be turned away first.
  PlaySecond(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void HobrennAudioManager::PlayBreakSound() {
  if (HobrennAudioManager* audio = HobrennInstance()) audio->PlayAnyOf(audio->breakSound);
}

void HobrennAudioManager::PlayPocketSound() {
  if (HobrennAudioManager* audio = HobrennInstance()) audio->PlayAnyOf(audio->pocketSound);
}

void HobrennAudioManager::PlaySparkleSound(int index) {
  HobrennAudioManager* audio = HobrennInstance();
  // The index picks a fixed clip, not a random one: with four clips, 0 to 3 play and anything else
  // is silent.
  if (audio == nullptr || index < 0 || static_cast<size_t>(index) >= audio->sparkleSound.size()) return;
  audio->PlaySecond(audio->sparkleSound[static_cast<size_t>(index)]);
}

void HobrennAudioManager::PlayTopBonus() {
  if (HobrennAudioManager* audio = HobrennInstance(); audio != nullptr && audio->TopBonusClip) audio->PlayClip(audio->TopBonusClip);
}

}  // namespace Poker::Hobrenn
