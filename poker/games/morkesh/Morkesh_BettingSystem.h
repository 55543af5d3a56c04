#pragma once
// Morkesh_BettingSystem: the extra-draw game's split bet (5 a hand plus a 1-credit bonus). While a bonus round
// runs every hand index, the bonus hands' beyond the table included, bets what the first hand bets without its
// bonus credit, and the bet buttons do nothing; outside it a bet press also stops the last round's blinking
// summary. Its panel keeps the bet buttons off during the round.
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Morkesh {

class Morkesh_BettingSystem : public SplitBetBettingSystem {
 public:
  static Morkesh_BettingSystem* Instance();

  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using SplitBetBettingSystem::GetCurrentBet;
  using SplitBetBettingSystem::GetCurrentBetIncludingBonus;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;

  void BetOneVisible(bool visible);
  void BetMaxVisible(bool visible);
  void BetAllVisible(bool visible);

  // A bonus round is running (the dealing system is in any state but irrelevent).
  static bool InBonusRound();
};

class Morkesh_BettingSystemInterface : public SplitBettingSystemInterfaceBehaviour {
 public:
  void ActivateAllBetButtons(float ignored) override;
  // An entry point for a scene control or an animation event: the plain activation whatever the round.
  void morkesh_ActivateAllBetButtons();
};

}  // namespace Poker::Morkesh
