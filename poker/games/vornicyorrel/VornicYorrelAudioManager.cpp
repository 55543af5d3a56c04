/*
 * Plays the game's extra clips once each through the shared manager's source; with no manager or
 * no source the calls are silent.
 */
#include "poker/games/vornicyorrel/VornicYorrelAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::VornicYorrel {

namespace {
// The clip is named by member pointer so that callers can choose it before an instance is known;
// it is read only after the null checks.
void Play(const Engine::AudioClip VornicYorrelAudioManager::*clip) {
  VornicYorrelAudioManager* manager = VornicYorrelAudioManager::Get();
  if (manager == nullptr || !manager->Source) return;
  manager->Source->PlayOneShot(manager->*clip);
}
}  // namespace

// Gives null when the running audio manager is of another kind.
VornicYorrelAudioManager* VornicYorrelAudioManager::Get() { return dynamic_cast<VornicYorrelAudioManager*>(Instance()); }

void VornicYorrelAudioManager::PlayMultiplyShift(int count) {
  if (count < 1) return;
  // Four or five moves play the middle clip alone: the two together blur into noise.
  Play(count <= 3 ? &VornicYorrelAudioManager::Multiply1 : count <= 5 ? &VornicYorrelAudioManager::Multiply2
                                                                      : &VornicYorrelAudioManager::Multiply3);
}

void VornicYorrelAudioManager::PlayCloseSound() { Play(&VornicYorrelAudioManager::closeSound); }
void VornicYorrelAudioManager::PlayDoorOpenSound() { Play(&VornicYorrelAudioManager::openSound); }

}  // namespace Poker::VornicYorrel
