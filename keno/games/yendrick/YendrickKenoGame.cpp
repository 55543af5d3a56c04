/*
 * Adds up the card payouts for the round and does the clearing around it: unbet cards when start
 * is pressed, the drawn numbers and win display before the next round. Cards and boards are
 * reached through the card manager, and each method copes with its absence.
 */
#include "keno/games/yendrick/YendrickKenoGame.h"

#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

namespace Keno::Yendrick {

int YendrickKenoGame::Winnings() const {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return 0;
  int winnings = 0;
  for (const auto& card : cards->availableCards) winnings += card ? card->GetPayout() : 0;
  return winnings;
}

void YendrickKenoGame::UpdatePickCount(int picked) { (void)picked; }

void YendrickKenoGame::OnStartPressed() {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return;
  for (const auto& card : cards->availableCards) {
    // The bet is looked up by the card's own cardIndex, not its place in the list. Without a
    // betting system every card counts as unbet and loses its marks.
    if (card && (betting == nullptr || betting->GetBetAtIndex(card->cardIndex) < 1)) card->ClearPicks();
  }
  // Redrawn after the clearing, so the overview no longer shows the removed marks.
  if (cards->gameBoard) cards->gameBoard->Refresh();
  if (cards->overviewBoard) cards->overviewBoard->RefreshBoard();
}

void YendrickKenoGame::ClearLastGame() {
  // Card payouts are multiplied by the game's multiplier, so the last round's factor must not
  // carry over.
  SetMultiplier(1);
  if (YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance()) cards->EraseAllDrawn();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->ClearChosenInstances();
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) {
    playBar->HideWin();
    playBar->HideGameOver();
  }
}

void YendrickKenoGame::OnEnable() {
  KenoGame::OnEnable();
  startPressed_ = YendrickKenoPlayBar::OnStartPressed.Add([this] { OnStartPressed(); });
}

void YendrickKenoGame::OnDisable() {
  KenoGame::OnDisable();
  YendrickKenoPlayBar::OnStartPressed.Remove(startPressed_);
}

}  // namespace Keno::Yendrick
