#pragma once
// The table screens of the hundred-hand wheel game.
//
// MorvaneWheelPlayScreen: the screen the wheel phase talks to. The info label above the hands says what the
// wheel wants ("SWIPE TO SPIN!", "GOOD LUCK!", "WHEEL WIN: 1400") and, between rounds, "PLAY 600 CREDITS": the
// "GAME OVER" text comes with the Deal button and the prompt three seconds later, then blinks every three seconds.
// Draw pressed again during a draw jams it: the rest of the draw comes at once (once a draw). A wheel prize rolls
// up on the win label (from the prizes before it) and on the roll-up circle's digits (from 0); that roll-up is the
// wheel's, not the round's, so it does not announce the round's roll-up as finished.
//
// MorvaneWheelPlayScreenBehaviour: the family's plainer screen, the many-hand one with its credits prompt.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/morvane/Morvane_PlayScreenBehaviour.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelPlayScreen : public ::Poker::PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kGameOverFlashSeconds = 3;

  // ---- set in the scene
  Engine::Sprite drawButtonEnabled, drawButtonDisabled;
  Engine::Ref<Engine::Text> infoLabel;
  Engine::Ref<Engine::Text> casinoWinText;

  // ---- state
  bool gameOverActive = false;
  bool gameOverFlashState = false;
  bool isJammingDraw = false;

  static MorvaneWheelPlayScreen* Instance();

  void SetGameInfoLabelText(const std::string& textType, int winnings = 0);
  // "WIN 0" below 1, else "WIN " and the amount.
  void SetCasinoWinText(int winnings);
  void FlashGameOverText();
  void JamDraw();
  Engine::Routine RollUpOnlyWin(::Poker::WinningsInfo info, std::function<void()> done);
  Engine::Routine RollUpOnlyCredits(::Poker::WinningsInfo info, std::function<void()> done);

  void OnStart() override;
  void Enable() override { ListenForHolds(true); }
  void Disable() override { ListenForHolds(false); }
  void SetDealButtonEnabled(float ignored) override;
  void RollUpWinnings(const ::Poker::WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void SetSpeed(bool playClick) override;
  void ToggleTurbo() override { ToggleTwoSpeedTurbo(); }
  void SetInitialSpeed() override { SetInitialTwoSpeed(); }
  void Draw() override;
  void Deal() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ListenForHolds(bool add);
  void SetInfoShown(bool shown);
  void SetDrawLook(const Engine::Sprite& look);
};

class MorvaneWheelPlayScreenBehaviour : public Games::Poker::Morvane::Morvane_PlayScreenBehaviour {};

}  // namespace Games::Poker::MorvaneWheel
