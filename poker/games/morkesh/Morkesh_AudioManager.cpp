/*
 * Loops the bonus music by starting the clip again each time its length has passed. The static
 * calls find the manager through Instance() and do nothing if it is of another type.
 */
#include "poker/games/morkesh/Morkesh_AudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::Morkesh {

Morkesh_AudioManager* Morkesh_AudioManager::Get() { return dynamic_cast<Morkesh_AudioManager*>(Instance()); }

void Morkesh_AudioManager::PlayMorkeshSound() {
  Morkesh_AudioManager* audio = Get();
  if (audio == nullptr) return;
  audio->playingMorkeshSound = true;
  // Ends an earlier loop first, so a second call doesn't leave two running.
  audio->StopRoutine(audio->loop_);
  audio->loop_ = audio->StartRoutine(audio->MorkeshSound_playLoop());
}

Engine::Routine Morkesh_AudioManager::MorkeshSound_playLoop() {
  while (playingMorkeshSound) {
    if (Engine::AudioSource* source = Source.Get()) {
      source->clip = MorkeshSound;
      source->Play();
    }
    co_await Engine::Seconds(MorkeshSound.length > 0 ? MorkeshSound.length : Engine::AudioClip::kDefaultLength);
  }
}

void Morkesh_AudioManager::StopMorkeshSound() {
  Morkesh_AudioManager* audio = Get();
  if (audio == nullptr) return;
  audio->StopRoutine(audio->loop_);
  audio->loop_ = {};
  audio->playingMorkeshSound = false;
  StopAll();
}

}  // namespace Poker::Morkesh
