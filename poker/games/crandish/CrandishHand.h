#pragma once
// CrandishHand: one of the three hands of the best-of-three-hands game. It pays a result its own way (dealt wins of
// a bonus round from the deal rows, the draw at the bonus column, a dealt top award at once), chooses the game's
// win sounds, sends every hold click to the bonus manager (the first hold ends the swapping) and keeps the deal
// winnings that the bonus manager moves between hands.
//
// Words: a top award is a royal flush (with or without wilds) or, outside double double bonus games, four aces
// with a 2, 3 or 4; the pay bet is 6 while the hand carries its bonus bet ("Bet 5 + 5"), else its bet.
#include "engine/core/Ref.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Crandish {

class CrandishAudioManager;

class CrandishHand : public Hand {
 public:
  // ---- state
  bool waitForDraw = false;  // a dealt top award or a final paying result; cleared at every deal
  Engine::Ref<CrandishAudioManager> audioManager;

  // Whether the result is a top award under the active paytable, or in a paytable of the game type.
  static bool IsTopAward(HandResultType result);
  static bool IsTopAward(HandResultType result, GameType type);
  // 6 with the bonus bet on this hand, else its current bet.
  int PayBet() const;

  void ReceiveEvaluation(HandResultType result) override;
  bool EndsRoundOnDeal(HandResultType result) const override { return IsTopAward(result); }
  void SetDealWinnings(int amount) override { DealWinnings = amount; }
  int GetDealWinnings() override { return DealWinnings; }
  void playDealCardSound(int slot, bool instant, bool draw) override;
  void Click(int slot) override;
  // The engine's hold click, for the bonus manager once the swapping is over.
  void BaseClick(int slot) { Hand::Click(slot); }
  void ResetWinnings();
  bool NextHandShouldWaitForDraw() const { return waitForDraw; }
  Engine::Routine WaitForReceiveEvaluation(HandResultType result);

 protected:
  void Start() override;
  int ProspectiveWin(HandResultType result) const override;

 private:
  CrandishAudioManager* Audio();
  void ShowEvaluationWinSound(HandResultType result, bool dealing, bool drawing, bool winSounds);
};

}  // namespace Poker::Crandish
