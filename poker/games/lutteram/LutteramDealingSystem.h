#pragma once
// LutteramDealingSystem: the dice game's dealing system: the engine's card-by-card deal and draw with three
// changes. A dealt top award (nothing can beat it) waits for the dice when the round's roll is due on the draw,
// since no draw follows: the controller is asked once per deal (LutteramHandleTopAward) and ends the deal through
// CompleteHandlingTopAward, paying the award times the dice sum; at the instant speed the same, and the deal never
// reaches waiting-for-draw meanwhile. An instant draw of a dealt winner held whole lets the dealt-winner clip play
// (its length less 1 s) before the winnings are collected. The win sounds are the game's own.
//
// The deal and the draw go on while the game is paused (the engine's wait for a pause is left out).
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Lutteram {

class LutteramDealingSystem : public DealingSystem {
 public:
  static constexpr float kDealtWinnerLead = 1;  // seconds of the dealt-winner clip left when the winnings come

  // ---- state
  bool lutteramTopAward = false;  // the top-award roll has been asked for in this deal
  int DealWinnings = 0;           // the dealt top award's pay at the current bet, without the multiplier

  void BeginDealing() override;
  void UpdateDeal() override;
  void Deal_HandIsUnbeatable(bool removeHandlers) override;
  // Every end of a dealt top award (the timed deal's and the instant deal's) comes here.
  void HandIsUnbeatable(bool removeHandlers) override;
  void PlayWinSound(int hand, HandResultType result) override;

  void LutteramFastHandIsUnbeatable(bool removeHandlers);
  void CompleteHandlingTopAward();
  void CompleteFinishDrawingInstantly();

 protected:
  // Never the pause; only a draw already finished in one frame, whose end waits for the dealt-winner clip.
  bool HoldsDraw() override { return bFinishingEarly; }
  void DrawFinishedInstantly() override;

 private:
  void StoreDealWinnings();
  void ShowProspective(int amount);
};

}  // namespace Poker::Lutteram
