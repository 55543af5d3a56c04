#pragma once
// VornicBonusStreakHand: a hand of the bonus-streak game. The round engine's hand, with two sounds of its own:
// hand 0 of an all-held paying hand plays the game's all-held win clip, and every card dealt or drawn plays the
// deal-card sound, in turbo too. Its final win is the pay times its multiplier (the engine's rule, with the
// betting system's per-hand multipliers on); the prospective win after the deal stays the plain pay.
#include "poker/core/dealing/Hand.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakHand : public Hand {
 public:
  void PlayAllHeldWinSound(HandResultType result) override;
  void playDealCardSound(int iCardIndex, bool bInstant, bool bDraw) override;
};

}  // namespace Poker::VornicBonusStreak
