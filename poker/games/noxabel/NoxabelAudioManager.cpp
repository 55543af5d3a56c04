/*
 * Routes the face-card game's sounds over the inherited manager: bet steps are turned into clip
 * slots, bonus wins get their own clip, and the dealt-winner clip runs on a separate source that
 * can be asked whether it is still playing. Other wins fall through to the base.
 */
#include "poker/games/noxabel/NoxabelAudioManager.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"

namespace Poker::Noxabel {

NoxabelAudioManager* NoxabelAudioManager::Instance() {
  return dynamic_cast<NoxabelAudioManager*>(AudioManagerBehaviour::Instance());
}

void NoxabelAudioManager::SetActualVolume(int level) {
  OmbriskAudioManager::SetActualVolume(level);
  // Runs after the base call so that the dealt source copies the volume Source then has; without a
  // Source it is worked out from the level.
  if (Engine::AudioSource* dealt = dealtWinSource.Get()) dealt->SetVolume(Source ? Source->volume : VolumeOf(level));
}

int NoxabelAudioManager::BetSoundSlot(int step) const {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  const std::vector<int>* order = hands == 10 ? &betSoundSortOrders_10
                                  : hands == 5 ? &betSoundSortOrders_5
                                  : hands == 3 ? &betSoundSortOrders_3
                                               : nullptr;
  // With 5 hands, step 9 reads slot 14; step 11 is past the 11 entries and gives -1, as does the
  // index ZeroBet leaves.
  if (order == nullptr || step < 0 || static_cast<size_t>(step) >= order->size()) return -1;
  return (*order)[static_cast<size_t>(step)];
}

void NoxabelAudioManager::BetUp(int betStep) {
  const int slot = BetSoundSlot(betStep);
  if (slot >= 0) OmbriskAudioManager::BetUp(slot);
}

void NoxabelAudioManager::PlayWinSoundFromResult(HandResultType result) {
  if (NoxabelEvalManager::IsBonusEval(result)) {
    PlayOnWinSource(bonusWin);
    return;
  }
  OmbriskAudioManager::PlayWinSoundFromResult(result);
}

void NoxabelAudioManager::PlayDealtWinAllHeld() {
  Engine::AudioSource* dealt = dealtWinSource.Get();
  if (dealt == nullptr || !DealWinSound) return;
  dealt->clip = DealWinSound;
  dealt->Play();
}

bool NoxabelAudioManager::IsPlayingDealtWin() const {
  const Engine::AudioSource* dealt = dealtWinSource.Get();
  // The clip is compared too, so another clip on this source does not count.
  return dealt != nullptr && dealt->clip == DealWinSound && dealt->isPlaying();
}

}  // namespace Poker::Noxabel
