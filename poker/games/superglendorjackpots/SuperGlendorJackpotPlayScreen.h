#pragma once
// SuperGlendorJackpotPlayScreen: the jackpot game's play screen. It shows the wheels' jackpot, keeps the bet nag
// ("PLAY <n> CREDITS") up whenever the Deal button comes back, even at the full bet, until the deal or a win's
// count-up; a second Draw press during the draw hurries it (not when hand 0 holds all five cards); the count-up
// cannot be skipped while a spin is owed or the all-held clip plays.
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/games/superglendor/SuperGlendorPlayScreen.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotPlayScreen : public SuperGlendor::SuperGlendorPlayScreen {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> jackpotWinText;
  Engine::Sprite drawButtonEnabled, drawButtonDisabled;

  // ---- state
  bool isJammingDraw = false;

  void EnableDealButton(float ignored) override;
  void Jam() override;
  void Draw() override;
  void Deal() override;
  void SetTotalBet(int totalBet) override { (void)totalBet; }
  using SuperGlendorPlayScreen::SetTotalBet;

  void SetJackpotWinText(int value);
  void JamDraw();

 protected:
  std::string NagText(int credits) const override { return "PLAY " + std::to_string(credits) + " CREDITS"; }
};

}  // namespace Poker::SuperGlendorJackpots
