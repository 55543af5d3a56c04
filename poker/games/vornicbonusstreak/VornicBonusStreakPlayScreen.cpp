/*
 * Connects the shared play screen's sound hooks to this game's audio manager, which is looked up
 * on every call and may be null.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakPlayScreen.h"

#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"

namespace Poker::VornicBonusStreak {

VornicBonusStreakPlayScreen* VornicBonusStreakPlayScreen::StreakInstance() {
  // The cast gives null both for no screen and for a screen of another type, so callers must check
  // the result.
  return dynamic_cast<VornicBonusStreakPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void VornicBonusStreakPlayScreen::PlayFastDealSound() {
  if (VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance()) audio->PlayFastDealSound();
}

bool VornicBonusStreakPlayScreen::PreRollupSoundsPlaying() const {
  const VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance();
  // With no manager, nothing counts as playing.
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

}  // namespace Poker::VornicBonusStreak
