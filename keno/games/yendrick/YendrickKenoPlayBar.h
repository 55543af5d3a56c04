#pragma once
// YendrickKenoPlayBar: the play bar of a several-card keno game. Its buttons act on the shown card (quick pick,
// erase), on the card bets (bet one, bet max through the betting system) and on the overview; the cards and the
// betting system set the buttons themselves as marks and bets change. Start switches marking off, marks the bets
// as played (recentlyDrawn) and, in Pick with credits for the sum of the card bets, announces the start
// (OnStartPressed), returns to the big board, prepares the overview rows and starts the draw.
//
// Bet label (prefixBetLabel): "BET <total>" in the overview, "BET <card label> <bet>" on a card ("BET 2 5"),
// shown only while that bet is above initialBet.
#include "engine/core/Event.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Yendrick {

class YendrickKenoPlayBar : public KenoPlayBar {
 public:
  static YendrickKenoPlayBar* GetInstance();

  static Engine::Event<> OnStartPressed;

  void StartButtonPressed() override;
  void EraseButtonPressed() override;
  void QuickPickButtonPressed() override;
  void EnablePlayBarButtons() override;
  void OnQuickPickComplete() override;
  void EnableStartButton() override {}
  void SetBetLabel(int bet) override;
  void BetMaxButtonPressed() override;
  void BetOneButtonPressed() override;
  void OnBetChanged(int bet) override { (void)bet; }
  virtual void ShowPickButtons(bool quickPick, bool erase);

  void ShowBetLabel(bool shown);
  void ShowStartButton(bool usable);

 protected:
  // The sum of the card bets is within the credits; a refusal is announced by the state manager.
  static bool CreditsCoverTheBets();
  // Whether START is refused for want of credits, in the Pick state. The refusal is announced (the prompt says
  // so) and may bring the frame's play credits (a balance below the lowest bet): START stays lit when the balance
  // now covers the bets, and goes dark otherwise, until a bet or a mark changes.
  bool RefusedForCredits();
  // The themed games' start (egg and free draws): marking off, back to the overview view last used (always, or
  // only from a card), the bets played, the rows ready; in Pick the change to Draw, the button sound and then
  // OnStartPressed. False when no round starts.
  bool StartThemedRound(bool alwaysSwitchBack);
  // The themed games' erase in the overview: every card loses its marks and the overview is redrawn.
  void EraseAllCards();
};

}  // namespace Keno::Yendrick
