#pragma once
// RoundServices: what the round engine asks of the areas around it that it cannot reach itself: the in-game
// shell's game frame and game menu and the developer tools' last-hand record are built on the poker core. The app
// installs an implementation that forwards to them; tests install a stand-in.
//
// Every operation has the answer of a game scene without any of them: no hub game frame (so rounds are never
// posted), no game menu (game identifier -1), and no record. The low-credits alert and the volume go to the
// foundation's own UserAlert and AudioManagerBehaviour.
#include <array>

#include "poker/core/Hand.h"

namespace Poker {

class Paytable;

class RoundServices {
 public:
  virtual ~RoundServices() = default;

  // --- the in-game shell
  // The hub game frame GameUIController exists in the scene.
  virtual bool HasGameUIController() { return false; }
  // GameUIController::CurrentPlayMode is Tracking (not Training).
  virtual bool IsTrackingPlay() { return false; }
  // GameUIController::IsOnlineMode.
  virtual bool IsOnlineMode() { return false; }
  // GameMenu::GetGameIdentifier: the server id of the scene's game, -1 without a game menu or catalogue record.
  virtual int GetGameIdentifier() { return -1; }

  // --- foundation
  // UserAlert::Show with GameLowCredits (10,000 credits were added; one dismiss button).
  virtual void ShowLowCreditsAlert();
  // AudioManagerBehaviour::SetVolume with the level 0 to 3.
  virtual void SetAudioVolume(int level);

  // --- the last-hand test record UserGameData, filled for developer accounts only
  virtual void OnDeal(int creditsBeforeDeal) { (void)creditsBeforeDeal; }
  // The game of the record is the game menu's current game, which the record reads itself.
  virtual void OnDealt(const HandSlots& cards, int totalBet, const Paytable* paytable, bool trackingPlay) {
    (void)cards, (void)totalBet, (void)paytable, (void)trackingPlay;
  }
  virtual void OnDrawn(const HandSlots& cards, const std::array<bool, 5>& held) { (void)cards, (void)held; }
  virtual void OnRollupComplete(int win, int creditsAfter) { (void)win, (void)creditsAfter; }

  // The caller keeps ownership; nullptr puts the defaults back. A statics reset uninstalls it.
  static void Install(RoundServices* services);
  static RoundServices& Get();
};

}  // namespace Poker
