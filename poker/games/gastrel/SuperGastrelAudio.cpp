/*
 * Plays the burn-or-hold sounds through one shared source, found by way of the current sound
 * manager. The static methods each name a clip and pass it to PlayOnPeekSource, which does nothing
 * under another kind of manager or without a source.
 */
#include "poker/games/gastrel/SuperGastrelAudio.h"

namespace Poker::SuperGastrel {

SuperGastrelAudio* SuperGastrelAudio::Instance() { return dynamic_cast<SuperGastrelAudio*>(AudioManagerBehaviour::Instance()); }

void SuperGastrelAudio::OnVolumeChanged() {
  GastrelAudioManager::OnVolumeChanged();
  if (Engine::AudioSource* source = peekSource.Get()) source->volume = currentVolume;
}

// The clip comes as a member pointer, so callers can name it before the instance is looked up and
// known to exist.
void SuperGastrelAudio::PlayOnPeekSource(Engine::AudioClip SuperGastrelAudio::*clip) {
  SuperGastrelAudio* audio = Instance();
  Engine::AudioSource* source = audio != nullptr ? audio->peekSource.Get() : nullptr;
  if (source == nullptr) return;
  source->clip = audio->*clip;
  source->Play();
}

void SuperGastrelAudio::PlayHeldPeek(bool held) { PlayOnPeekSource(held ? &SuperGastrelAudio::heldClip : &SuperGastrelAudio::unheldClip); }
void SuperGastrelAudio::PlayBurn() { PlayOnPeekSource(&SuperGastrelAudio::burnClip); }
void SuperGastrelAudio::PlayCardMoves() { PlayOnPeekSource(&SuperGastrelAudio::peekCardMovesClip); }
void SuperGastrelAudio::PlayCardAppears() { PlayOnPeekSource(&SuperGastrelAudio::peekAppears); }

}  // namespace Poker::SuperGastrel
