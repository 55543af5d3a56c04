#pragma once
// YorrelPlayScreenInterface: the table screen of the reel games. Over the engine's play screen it adds a Stop
// button that ends the reels' spin at once (and deals or draws the rest at once), a turbo switch kept in the
// stored setting "SpinTurboState" (0 off, 1 on, shared by every reel game; any other stored value counts as on),
// a Deal button that takes turns with its lit twin every second while the game waits for the deal, the centre
// prompt while it waits for the draw, "Game Pays " + the round's win, the "GAME OVER" text that alternates with
// the lines prompt ("PLAY 9 LINES") and the bet prompt ("BET 45 CREDITS") every flashDelay, and a count-up of the
// credits that Jam can cut short.
//
// Virtual operations, in slot order, where it overrides or adds them: SetupButtons, OnPaytableSet,
// DisableAllControls, StoreAllControls, RestoreAllControls, EnableDealButton, EnableDrawButton, RollUpWinnings
// (the routine), ShowStartWin, HideWinnings, ToggleTurbo, Draw, ReallyDraw, Deal; then SpinStop and
// HandleGameOverText.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Yorrel {

class YorrelPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr const char* kTurboKey = "SpinTurboState";
  static constexpr Engine::Color kPromptColor = Engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1);

  // ---- set in the scene
  Engine::Ref<Engine::Button> StopButton;
  Engine::Ref<Engine::Button> DealFlashButton;
  float spinLength = 5.0f;
  Engine::Ref<Engine::Text> CenterMessage;
  Engine::Ref<Engine::Text> GamePaysLabel;
  Engine::Color ColorGameOver = Engine::Color::white();
  float flashDelay = 1.0f;
  std::string betTextPreface = "BET";

  // ---- state
  bool bTurbo = false;
  bool bFlashDeal = true;
  bool buttonFlashDeal = true;
  float NextFlashTime = 0;
  float NextButtonFlashTime = 0;
  int oddFlashState = 0;
  int linesToPlay = 9;
  bool StopButtonState = false;
  bool DealFlashButtonState = false;
  bool spinStopped = false;

  static YorrelPlayScreenInterface* Instance();

  // ================================================================ virtual operations, in slot order
  void SetupButtons() override;
  void OnPaytableSet(Paytable* paytable) override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float ignored) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool flag) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void ShowStartWin(int win) override;
  void HideWinnings(int ignored) override;
  void ToggleTurbo() override;
  void Draw() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;
  virtual void SpinStop();
  virtual void HandleGameOverText();

  // ================================================================ plain operations
  void GetInitialTurboStateFromSave();
  void SetSpinTurbo(bool on);
  void SetTurboInterval(bool on);
  void EnableStopButton();
  void RoyalFlushDealt(int win) { ShowStartWin(win); }
  void NoRollup() {}
  void ResetLastGame();

 protected:
  void Update() override;
  // The turbo button and the stored state are this screen's own: the speed levels of the draw tables stay out.
  void SetInitialSpeed() override { initialSpeedSet = true; }
};

}  // namespace Poker::Yorrel
