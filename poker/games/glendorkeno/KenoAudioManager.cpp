/*
 * Turns three static calls into one-shot sounds: each hands its clip to a shared routine that
 * looks up the current manager on every call.
 */
#include "poker/games/glendorkeno/KenoAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::GlendorKeno {

// The cast gives null when the current manager is of another type, so callers must test the
// result.
KenoAudioManager* KenoAudioManager::Instance() { return dynamic_cast<KenoAudioManager*>(AudioManagerBehaviour::Instance()); }

void KenoAudioManager::Play(Engine::AudioClip KenoAudioManager::*clip) {
  KenoAudioManager* manager = Instance();
  if (manager == nullptr) return;
  const Engine::AudioClip& chosen = manager->*clip;
  Engine::AudioSource* source = manager->Source.Get();
  if (!chosen || source == nullptr) return;
  source->PlayOneShot(chosen);
}

void KenoAudioManager::PlayKenoHitSound() { Play(&KenoAudioManager::KenoHitSound); }
void KenoAudioManager::PlayKenoMissSound() { Play(&KenoAudioManager::KenoMissSound); }
void KenoAudioManager::PlayKenoWinSound() { Play(&KenoAudioManager::KenoWinSound); }

}  // namespace Poker::GlendorKeno
