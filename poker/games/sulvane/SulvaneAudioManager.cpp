/*
 * Plays the wheel's sounds through the scene's sound manager, which each static call looks up
 * afresh and casts to this kind.
 */
#include "poker/games/sulvane/SulvaneAudioManager.h"

#include "poker/games/fendrix/FendrixDealingSystem.h"

namespace Poker::Sulvane {

SulvaneAudioManager* SulvaneAudioManager::_instance() { return dynamic_cast<SulvaneAudioManager*>(audInstance()); }

void SulvaneAudioManager::PlayWheelAppear() {
  if (SulvaneAudioManager* audio = _instance()) audio->OneShot(audio->wheelAppear);
}

void SulvaneAudioManager::PlayWheelDisappear() {
  if (SulvaneAudioManager* audio = _instance()) audio->OneShot(audio->wheelDisappear);
}

void SulvaneAudioManager::PlayWheelWaiting() {
  SulvaneAudioManager* audio = _instance();
  Fendrix::FendrixDealingSystem* dealer = Fendrix::FendrixDealingSystem::GetInstance();
  // The looped clip belongs to the dealer, so without a dealer there is nothing to play.
  if (audio != nullptr && dealer != nullptr) audio->PlaySpinWaitLooping(dealer->WaitSound);
}

}  // namespace Poker::Sulvane
