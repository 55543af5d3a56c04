/*
 * Shows the picks of all cards that have a bet on one shared board. Refresh rebuilds the cells
 * from the cards, OnChosenDrawn then relies on the isPicked marks it left to tell a catch from a
 * miss, and Flash blinks one winning card's numbers.
 */
#include "keno/games/obrellan/ObrellanKenoBoard.h"

#include "keno/display/KenoAudio.h"
#include "keno/games/obrellan/ObrellanKenoBoardValue.h"
#include "keno/games/obrellan/ObrellanKenoCard.h"
#include "keno/games/obrellan/ObrellanKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"

namespace Keno::Obrellan {

ObrellanKenoBoard* ObrellanKenoBoard::GetInstance() { return dynamic_cast<ObrellanKenoBoard*>(KenoBoard::instance()); }

// Numbers start at 1, so number 1 is values[0]; off the board, or on a cell of another class, the
// result is null and callers skip it.
ObrellanKenoBoardValue* ObrellanKenoBoard::CellOf(int number) const {
  if (number < 1 || number > static_cast<int>(values.size())) return nullptr;
  return dynamic_cast<ObrellanKenoBoardValue*>(values[static_cast<size_t>(number - 1)].Get());
}

void ObrellanKenoBoard::OnChosenDrawn(int number) {
  ObrellanKenoBoardValue* cell = CellOf(number);
  if (cell == nullptr) return;
  cell->SetHit(true);
  if (!cell->isPicked) {
    KenoAudio::Miss();
    return;
  }
  // The cards are told before the hit sound plays; a number marked on no cell never reaches them
  // from here.
  if (ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance()) cards->ValueDrawn(number);
  KenoAudio::Hit();
}

void ObrellanKenoBoard::Cleanse() {
  for (const auto& value : values) {
    auto* cell = dynamic_cast<ObrellanKenoBoardValue*>(value.Get());
    if (cell == nullptr) continue;
    cell->ShowBadge(false);
    cell->isPicked = false;
    cell->markedOnMultiple = false;
    cell->SetCellImage(cell->defaultSprite);
  }
}

void ObrellanKenoBoard::Refresh() {
  // isPicked doubles as the sign that an earlier card already claimed the cell, so stale marks
  // would make single picks look shared.
  Cleanse();
  const ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  if (cards == nullptr || betting == nullptr) return;
  for (int i = 0; i < cards->CardCount(); ++i) {
    const Yendrick::YendrickKenoCard* card = cards->CardAt(i);
    if (card == nullptr || betting->GetBetAtIndex(i) <= 0) continue;
    for (const auto& value : card->cardValues) {
      if (!value || !value->Picked) continue;
      ObrellanKenoBoardValue* cell = CellOf(value->Value);
      if (cell == nullptr) continue;
      // If cards 0 and 2 both hold 17, card 0 paints BadgeAt(0) and card 2 then finds the cell
      // picked and swaps in the shared badge. cardIndex ends as 2, the last card to hold the
      // number.
      if (cell->isPicked) {
        cell->SetCellImage(BadgeAt(kSharedMarkBadge));
        cell->markedOnMultiple = true;
      } else {
        cell->SetCellImage(BadgeAt(i));
        cell->markedOnMultiple = false;
        cell->isPicked = true;
      }
      cell->ShowBadge(value->Drawn);
      cell->cardIndex = i;
    }
  }
}

// Calls before the last one alternate between the card's catch badge and the plain sprite. The
// last must pass lastFlash, which leaves the cells in their hit look whatever showRedMarker says.
void ObrellanKenoBoard::Flash(int winningIndex, bool showRedMarker, bool lastFlash) {
  const ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  const auto* card = cards != nullptr ? dynamic_cast<const ObrellanKenoCard*>(cards->CardAt(winningIndex)) : nullptr;
  if (card == nullptr) return;
  for (int number : card->GetWinningValues()) {
    ObrellanKenoBoardValue* cell = CellOf(number);
    if (cell == nullptr) continue;
    if (lastFlash) {
      cell->SetHit(true);
    } else {
      cell->SetBadgeImage(showRedMarker ? BadgeAt(kFirstCatchBadge + winningIndex) : cell->defaultSprite);
    }
  }
}

}  // namespace Keno::Obrellan
