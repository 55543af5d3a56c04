#pragma once
// ObrellanKenoBoard: the big board of many-card keno, its only overview. Each card with a bet marks its numbers
// in its own cell picture (a number on several such cards in the shared mark); the badge shows the catches. A
// ball on a marked number lights the selectors of the cards that caught it (the card manager's ValueDrawn) and
// plays the hit sound; on any other number the miss sound. Flash blinks one winning card's caught cells between
// their plain picture and the card's catch badge.
#include "keno/games/yendrick/YendrickKenoBoard.h"

namespace Keno::Obrellan {

class ObrellanKenoBoardValue;

class ObrellanKenoBoard : public Yendrick::YendrickKenoBoard {
 public:
  static ObrellanKenoBoard* GetInstance();

  void OnChosenDrawn(int number) override;
  void Refresh() override;
  void Cleanse() override;
  void Flash(int winningIndex, bool showRedMarker, bool lastFlash);

 private:
  ObrellanKenoBoardValue* CellOf(int number) const;
};

}  // namespace Keno::Obrellan
