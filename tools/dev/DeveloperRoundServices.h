#pragma once
// DeveloperRoundServices: the shell's RoundServices with the developer's last-hand record filled for real. The
// round engine calls the four record operations for developer accounts only; the game of the record is the game
// menu's game (Game::Null without a menu). The app installs this one for the run.
#include "shell/ShellRoundServices.h"

namespace Common::Testing {

class DeveloperRoundServices : public Common::Mother::Universal::Game::ShellRoundServices {
 public:
  void OnDeal(int creditsBeforeDeal) override;
  void OnDealt(const Poker::HandSlots& cards, int totalBet, const Poker::Paytable* paytable,
               bool trackingPlay) override;
  void OnDrawn(const Poker::HandSlots& cards, const std::array<bool, 5>& held) override;
  void OnRollupComplete(int win, int creditsAfter) override;
};

}  // namespace Common::Testing
