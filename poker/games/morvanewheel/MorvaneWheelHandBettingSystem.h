#pragma once
// MorvaneWheelHandBettingSystem: the hundred-hand wheel game's bet model: the many-hand model (hands x one bet per
// hand, Bet Per Hand 1..5 then 5 plus the bonus coin, Bet Max every hand at the top and deal) with two buttons for
// the hands in place of Select Hands: one more hand (when the credits cover it; from all hands back to 1) and up
// to the next multiple of ten (1 -> 10 -> 20 .. 100 -> 1, 37 -> 40; no credit test: Deal checks the credits).
// The step to the bonus coin plays the new bet's clip. A new game starts at one hand of one credit.
#include "engine/ui/Button.h"
#include "poker/games/morvane/Morvane_HandBettingSystem.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelHandBettingSystem : public Games::Poker::Morvane::Morvane_HandBettingSystem {
 public:
  static MorvaneWheelHandBettingSystem* GetInstance();

  // The panel's select-hands button is not wired in this game.
  void SelectHandsClicked() override {}
  // The bet as the many-hand model applies it, then UpdateBetNumbers: every change of the bet hides the rows'
  // multipliers of the last round.
  void SetBet() override;
  void SelectOneHandButtonAnnounced(Engine::Button* button);
  void SelectTenHandButtonAnnounced(Engine::Button* button);
  void SelectHandsAddOneClicked();
  void SelectHandsAddTenClicked();
  // The count that the add-ten button makes of `hands` out of `available`.
  static int NextTen(int hands, int available);

 protected:
  int BonusStepClip() const override { return MaximumBetPerHand + BonusBetPerHand; }
};

}  // namespace Games::Poker::MorvaneWheel
