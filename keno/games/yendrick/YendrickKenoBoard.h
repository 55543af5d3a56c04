#pragma once
// YendrickKenoBoard: the big board of a several-card keno game's overview: one 80-number board carrying the marks
// of every card with a bet, each card's marks in that card's badge (cardBadges[i]) and a number marked on several
// cards in the shared badge (cardBadges[4]). It is the engine's board instance, but it keeps no marks of its own:
// it neither restores nor stores the engine's board, and its marks are redrawn from the cards (Refresh).
//
// Each ball colours its cell and plays one sound, the hit sound when a card with a bet marked it and the miss
// sound otherwise; hidden, the board still hears the balls, so every ball sounds exactly once. It counts no
// hits. Cells: the engine's KenoBoardValue, each with a child "Text" (the number) and its pickBadge; the board's
// child "Content" carries the fade group that shows or hides it.
#include "keno/display/KenoBoard.h"

namespace Keno::Yendrick {

class YendrickKenoBoard : public KenoBoard {
 public:
  static constexpr int kSharedBadge = 4;

  static YendrickKenoBoard* GetInstance();

  bool isVisible = false;

  void OnChosenDrawn(int number) override;
  virtual void Refresh();
  virtual void Cleanse();
  // Whether Refresh shows card `cardIndex`'s marks: here while the card has a bet (a theme also shows them after a
  // round, or leaves out cards that sit out a feature).
  virtual bool ShowsMarksOf(int cardIndex) const;

  // Redraws first when shown.
  void Display(bool display);
  // The cell carrying the number; nullptr for none.
  KenoBoardValue* GetBoardValue(int number) const;
  void ValueDrawn(int number) { OnChosenDrawn(number); }

 protected:
  void Start() override {}
  void OnDestroy() override;

  // Shows or hides a cell's printed number.
  static void ShowNumber(KenoBoardValue& cell, bool shown);
  static void SetBadgeSprite(KenoBoardValue& cell, const std::string& sprite);
};

}  // namespace Keno::Yendrick
