#pragma once
// RoundServices: what the round engine asks of the areas around it that it cannot reach itself: the in-game
// shell's game frame, game menu and options panel, the strategy trainer's training mode and the developer tools'
// last-hand record are built on the poker core. The app installs an implementation that forwards to them; tests
// install a stand-in.
//
// Every operation has the answer of a game scene without any of them: no hub game frame (so rounds are never
// posted), no game menu (game identifier -1), not the full app (so the trainer never holds a draw back) and no
// record. The low-credits alert, the sounds and the volume go to the foundation's own UserAlert and
// AudioManagerBehaviour.
#include <array>
#include <string>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class Paytable;

class RoundServices {
 public:
  // An installed object that dies uninstalls itself, so the seam reads the defaults from then on: a scene torn
  // down after its services (a test table, the app's last frame) saves through the defaults, never a dead object.
  virtual ~RoundServices();

  // --- the in-game shell
  // The hub game frame GameUIController exists in the scene.
  virtual bool HasGameUIController() { return false; }
  // GameUIController::CurrentPlayMode is Tracking (not Training).
  virtual bool IsTrackingPlay() { return false; }
  // GameUIController::IsOnlineMode.
  virtual bool IsOnlineMode() { return false; }
  // GameMenu::GetGameIdentifier: the server id of the scene's game, -1 without a game menu or catalogue record.
  virtual int GetGameIdentifier() { return -1; }
  // The name of the game menu's Game value ("QVGlendorDraw"); empty without a game menu.
  virtual std::string GetGameTypeName() { return {}; }
  // The frame's InGameUIManager exists.
  virtual bool HasInGameUIManager() { return false; }
  // InGameUIManager::GetGameMode is Training (false without the manager).
  virtual bool IsTrainingGameMode() { return false; }
  // InGameUIManager::CanChangeGameMode: between hands, where the variant allows it.
  virtual bool CanChangeGameMode() { return false; }
  // InGameUIManager::SetTrackingMode: back to tracked play.
  virtual void SetTrackingMode() {}
  // InGameUIManager::ShowFinishHandPrompt: "Please finish your hand to use this feature."
  virtual void ShowFinishHandPrompt() {}

  // --- foundation
  // UserAlert::Show with GameLowCredits (10,000 credits were added; one dismiss button).
  virtual void ShowLowCreditsAlert();
  // AudioManagerBehaviour::SetVolume with the level 0 to 3.
  virtual void SetAudioVolume(int level);

  // --- the game's sound manager: each forwards to AudioManagerBehaviour (nothing without one in the scene)
  virtual void PlayDealCardSound();
  virtual void PlayCardClick();
  virtual void PlayButtonClick();
  // The advice light's sound for a hold that is not the best.
  virtual void PlayMissSound();
  virtual void PlayBetMaxSound();
  // One sound per hand of a multi-hand round, rising with the index when the dealer counts win sounds up.
  virtual void PlayWinSound(int index);
  virtual void PlayDealWinSound();
  // The manager's useEvalWinSounds: a sound per pay category instead of the counted ones.
  virtual bool UseEvalWinSounds();
  virtual void PlayEvalWinSound(HandResultType result);
  virtual void PlayCreditsRollupSound(float seconds);
  virtual void PlayRoyalFlushSound();
  virtual void StopRoyalFlushSound();
  virtual void StopRollupSound();
  // Ends the roll-up sound early (the count-up was jammed or is over).
  virtual void SkipRollUpSound();
  virtual void StopAllSounds();

  // --- the strategy trainer and the app around the game
  // A FullGameResponder exists: the game runs inside the full app, not as a scene on its own.
  virtual bool IsFullApp() { return false; }
  // TrainingInterface.StoplightEnabled.
  virtual bool StoplightEnabled() { return false; }
  // TrainingInterface.VerifyHandWithStoplight for hand 0's cards: whether the draw may go on.
  virtual bool VerifyHandWithStoplight(const HandSlots& cards) { return (void)cards, true; }
  // The scene has a hold-advice light.
  virtual bool HasStoplight() { return false; }
  // An alert of UserAlert (the default answer) or the in-game options panel is open: card swipes are ignored.
  virtual bool IgnoreRaycasts();
  // The newer game frame in its tablet layout, the game not started on its own.
  virtual bool IsTabletGameFrame() { return false; }

  // --- the last-hand test record UserGameData, filled for developer accounts only
  virtual void OnDeal(int creditsBeforeDeal) { (void)creditsBeforeDeal; }
  // The game of the record is the game menu's current game, which the record reads itself.
  virtual void OnDealt(const HandSlots& cards, int totalBet, const Paytable* paytable, bool trackingPlay) {
    (void)cards, (void)totalBet, (void)paytable, (void)trackingPlay;
  }
  virtual void OnDrawn(const HandSlots& cards, const std::array<bool, 5>& held) { (void)cards, (void)held; }
  virtual void OnRollupComplete(int win, int creditsAfter) { (void)win, (void)creditsAfter; }

  // The caller keeps ownership; nullptr puts the defaults back. A statics reset uninstalls it.
  // Whether the app (or a test) has installed its own; the wiring check asks.
  static bool Installed();
  static void Install(RoundServices* services);
  static RoundServices& Get();
};

}  // namespace Poker
