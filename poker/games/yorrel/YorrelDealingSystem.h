#pragma once
// YorrelDealingSystem: the dealer of the reel grids. A grid g is three hands of the dealer's list: the middle row
// (a LineGame with its own pack) at 3g and the two outer rows (DummyHands on that pack) at 3g + 1 and 3g + 2. The
// deal fills hand 0 only and the end of the deal copies it into the outer rows; the draw goes row by row (middle
// row of grid 0, its row 1, its row 2, then grid 1 ...) and a column held on the middle row (the flag lives on hand
// 0's card only) stays in all three rows. Every bet line is paid by the middle row's LineGame.
//
// Virtual operations, in slot order, as the reel games that derive from it know them: UpdateDraw,
// FinishDealingInstantly, FinishDrawingInstantly, FinishDrawing, RoyalFlushDealt, TotalWinnings, OnDrawCard, then
// ShowCardBacks and HideCardBacks.
//
// isNesbro (three-grid mode) pays a dealt royal flush grid by grid here, with its own sound and messages.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Yorrel {

class YorrelDealingSystem : public DealingSystem {
 public:
  // ---- set in the scene
  bool isNesbro = false;

  static YorrelDealingSystem* Instance();

  // ================================================================ virtual operations, in slot order
  // The base's draw step without its wait while the game is paused.
  void UpdateDraw() override;
  // The rest of the deal at once; it moves on after asking for each evaluation, never waiting for the answer.
  void FinishDealingInstantly() override;
  void FinishDrawingInstantly() override { DealingSystem::FinishDrawingInstantly(); }
  void FinishDrawing() override { DealingSystem::FinishDrawing(); }
  void RoyalFlushDealt(HandResultType result) override;
  // The grids' line wins plus the game's own: nothing (RollUpFinished), a dealt royal's "Game Pays" at once, or
  // the count-up.
  void TotalWinnings(float ignored) override;
  // A column held on hand 0 draws nothing in any row.
  void OnDrawCard(const DealCardRequest& request) override;
  // The card backs of every virtual hand after the first: the outer rows show backs while the middle row deals.
  virtual void ShowCardBacks();
  virtual void HideCardBacks();

  // ================================================================ plain operations
  // One column of those hands: a held column shows its card in all three rows.
  void ShowCardBack(int index);
  void HideCardBack(int index);

 private:
  void ForEachBackHand(const std::function<void(HandInterfaceBehaviour&)>& visit);
};

}  // namespace Poker::Yorrel
