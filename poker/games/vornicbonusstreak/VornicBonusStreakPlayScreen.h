#pragma once
// VornicBonusStreakPlayScreen: the bonus-streak game's table controls, the Vornic streak games' shared ones (see
// VornicStreakPlayScreen) with this game's fast-draw and all-held clips; a third Draw press does nothing.
#include "poker/games/vornic/VornicStreakPlayScreen.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakPlayScreen : public Vornic::VornicStreakPlayScreen {
 public:
  // The scene's play screen when it is this game's; nullptr otherwise.
  static VornicBonusStreakPlayScreen* StreakInstance();
  bool isJammingDraw() const { return VornicStreakPlayScreen::isJammingDraw; }
  bool gameOverActive() const { return VornicStreakPlayScreen::gameOverActive; }

 protected:
  void PlayFastDealSound() override;
  bool PreRollupSoundsPlaying() const override;
};

}  // namespace Poker::VornicBonusStreak
