#pragma once
// VornicGoldPlayScreen: the gold game's table controls, the Vornic streak games' shared ones (see
// VornicStreakPlayScreen) with the gold sound manager's fast-draw and all-held clips. The speed stays as the
// table set it until the game set its starting speed.
#include "poker/games/vornic/VornicStreakPlayScreen.h"

namespace Poker::VornicGold {

class VornicGoldPlayScreen : public Vornic::VornicStreakPlayScreen {
 public:
  // The scene's play screen when it is the gold one; nullptr otherwise.
  static VornicGoldPlayScreen* GoldInstance();

  using VornicStreakPlayScreen::gameOverActive;
  using VornicStreakPlayScreen::gameOverFlashState;
  using VornicStreakPlayScreen::isJammingDraw;

  using VornicStreakPlayScreen::FlashGameOverText;
  using VornicStreakPlayScreen::HideHeldIndicators;
  using VornicStreakPlayScreen::JamDraw;

  void SetSpeed(bool playClick) override;

 protected:
  void PlayFastDealSound() override;
  bool PreRollupSoundsPlaying() const override;
};

}  // namespace Poker::VornicGold
