/*
 * Routes the table's fast-deal clip and pre-rollup check to the gold sound manager; without that
 * manager no clip plays and the check answers false.
 */
#include "poker/games/vornicgold/VornicGoldPlayScreen.h"

#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

VornicGoldPlayScreen* VornicGoldPlayScreen::GoldInstance() {
  return dynamic_cast<VornicGoldPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void VornicGoldPlayScreen::PlayFastDealSound() {
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayFastDealSound();
}

bool VornicGoldPlayScreen::PreRollupSoundsPlaying() const {
  const VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance();
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

void VornicGoldPlayScreen::SetSpeed(bool playClick) {
  // A call before the starting speed is set is dropped, not kept for later.
  if (!initialSpeedSet) return;
  PlayScreenInterfaceBehaviour::SetSpeed(playClick);
}

}  // namespace Poker::VornicGold
