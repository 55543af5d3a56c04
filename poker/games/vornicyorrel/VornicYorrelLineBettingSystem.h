#pragma once
// VornicYorrelLineBettingSystem: the reel grid's line bets with the multiplier bonus bet, which is on only with
// all nine lines at the top bet per line. BET PER LINE cycles 1, 2 .. 5, then 5 with the bonus bet (when the
// credits cover the whole bet with it), then 1; SELECT LINES adds a line while the credits cover it and wraps to
// one line; every move away from nine lines at 5 puts the bonus bet off. BET MAX bets all lines at 5 with the
// bonus bet. The first press of a round picks 1 or 2 lines at 1 and clears the last round's win and cards.
//
// VornicYorrelBettingSystemInterface: the bet panel with the "bet max to activate" invitation shown while the
// bonus bet is off and the bonus-active sign (and its animation) while it is on.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/bets/BasicBetLineHandBettingSystem.h"
#include "poker/core/bets/BetButtonPanels.h"

namespace Poker::VornicYorrel {

class VornicYorrelBonusAnimation;

class VornicYorrelLineBettingSystem : public BasicBetLineHandBettingSystem {
 public:
  void SetBonusBet(int bonusPerLine, bool updateDisplay);

  void SelectLinesClicked() override;
  void BetPerLineClicked() override;
  void BetMax() override;

 private:
  void AfterChange();
};

class VornicYorrelBettingSystemInterface : public BasicBetLineHandBettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::GameObject> betMaxToActivate, bonusActive;
  Engine::Ref<VornicYorrelBonusAnimation> bonusAnimation;

  void ConnectBetButtons() override;
};

}  // namespace Poker::VornicYorrel
