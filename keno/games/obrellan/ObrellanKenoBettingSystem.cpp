/*
 * Changes the cards' bets and brings the buttons into line with them. The bet operations write
 * currentBets_, refresh the display, call OnBetChange and close with FinishBetOperation.
 * OnBetChange and OnCardSwitched both branch on whether the overview or a single card is shown.
 */
#include "keno/games/obrellan/ObrellanKenoBettingSystem.h"

#include <algorithm>

#include "keno/games/obrellan/ObrellanKenoPlayBar.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Obrellan {

using Yendrick::YendrickKenoCard;
using Yendrick::YendrickKenoCardManager;

ObrellanKenoBettingSystem* ObrellanKenoBettingSystem::GetInstance() {
  return dynamic_cast<ObrellanKenoBettingSystem*>(KenoBettingSystem::instance());
}

std::vector<int> ObrellanKenoBettingSystem::GetWinningCards() const {
  std::vector<int> winning;
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return winning;
  for (int i = 0; i < cards->CardCount(); ++i) {
    if (cards->GetCardWinnings(i) > 0) winning.push_back(i);
  }
  return winning;
}

void ObrellanKenoBettingSystem::MaxBet() {
  if (!InOverview()) {
    // Switching comes before the bets are filled, because OnBetChange below picks its branch by
    // the view shown at that moment.
    if (YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance()) cards->SwitchBoard(1);
  }
  std::fill(currentBets_.begin(), currentBets_.end(), maxBet);
  RefreshOverviewRows();
  DisplayBet();
  OnMaxBetReached();
  OnBetChange();
  OnBetMaxPressed.Raise();
  FinishBetOperation();
}

void ObrellanKenoBettingSystem::IncreaseBetAll(int amount) {
  // After a round the old bets are dropped before the raise. With amount 1, initialBet 1 and
  // maxBet 4, a bet of 4 normally stays at 4, but just after a round it goes to 0 and then to 1.
  if (recentlyDrawn) std::fill(currentBets_.begin(), currentBets_.end(), 0);
  for (int& bet : currentBets_) bet = std::clamp(bet + amount, initialBet, maxBet);
  if (IsTotalMax()) OnMaxBetReached();
  DisplayBet();
  OnBetChange();
  FinishBetOperation();
}

void ObrellanKenoBettingSystem::OnBetChange() {
  const int bet = ShownBet();
  ObrellanKenoPlayBar* playBar = ObrellanKenoPlayBar::GetInstance();
  if (InOverview()) {
    LeaveRoundInOverview();
    if (playBar != nullptr) {
      playBar->ShowMainPickButtons(true, true);
      playBar->ShowPickButtons(true, !IsTotalMax());
      playBar->ShowStartButton(CanStartRound());
    }
    RefreshOverviewRowsWithoutHits();
  } else {
    LeaveRoundOnCard();
    YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
    YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
    const int picks = card != nullptr ? card->Picks : 0;
    // A shown card without picks does not get the start button enabled here, and the other cards'
    // buttons are disabled; with one pick or more the start button is enabled instead.
    if (picks < 1) {
      if (cards != nullptr) cards->DisableAllButtonsExceptActive();
    } else if (playBar != nullptr) {
      playBar->EnableStartButton();
    }
    if (playBar != nullptr) playBar->ShowPickButtons(true, picks > 0);
    // Picking is opened in either case, so a card with a bet but no picks can be filled.
    if (card != nullptr) card->pickingEnabled = true;
  }
  OnBetChanged.Raise(bet);
}

void ObrellanKenoBettingSystem::OnCardSwitched() {
  // A single card needs nothing beyond the inherited handling; the rest is for the overview.
  if (!InOverview()) {
    YendrickKenoBettingSystem::OnCardSwitched();
    return;
  }
  SetOverviewBetButtons();
  if (ObrellanKenoPlayBar* playBar = ObrellanKenoPlayBar::GetInstance()) {
    // The overview's quick pick is quick pick all: for the cards with a bet, outside the round just played.
    playBar->ShowPickButtons(GetTotalBet() >= 1 && !recentlyDrawn, false);
    playBar->ShowStartButton(CanStartRound());
  }
  DisplayBet();
}

}  // namespace Keno::Obrellan
