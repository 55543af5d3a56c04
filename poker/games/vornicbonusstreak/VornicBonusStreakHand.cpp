/*
 * Routes the hand's two sound hooks to their players: the all-held clip is skipped when there is
 * no streak audio manager, and the deal sound ignores its card index and both flags.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakHand.h"

#include "poker/core/round/RoundServices.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"

namespace Poker::VornicBonusStreak {

void VornicBonusStreakHand::PlayAllHeldWinSound(HandResultType) {
  if (VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance()) audio->PlayDealtWinAllHeld();
}

void VornicBonusStreakHand::playDealCardSound(int, bool, bool) { RoundServices::Get().PlayDealCardSound(); }

}  // namespace Poker::VornicBonusStreak
