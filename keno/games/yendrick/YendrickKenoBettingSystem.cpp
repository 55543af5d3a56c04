/*
 * Keeps the cards' bets in one list and carries a change of bet through to the labels, the buttons
 * and the listeners. IncreaseBet and MaxBet change the list first, then show it, then call
 * OnBetChange, which ends what is left of the last round, sets the play bar and raises
 * OnBetChanged. The card manager's ActiveIndex decides whether a call works on the whole list or
 * on the entry at currentCard. OnCardSwitched moves currentCard when a card is shown, and the
 * overview leaves it where it was.
 */
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"

#include <algorithm>
#include <numeric>

#include "keno/core/KenoGame.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

// Index: the bets; raising; after a change; when the view changes; lifecycle.

namespace Keno::Yendrick {

namespace {

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : 2;
}

YendrickKenoCard* ShownCard() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  return cards != nullptr ? cards->ActiveCard.Get() : nullptr;
}

void ClearLastGame() {
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
}

}  // namespace

// Null when the engine's betting instance is absent or of another type, so callers test the
// result.
YendrickKenoBettingSystem* YendrickKenoBettingSystem::GetInstance() {
  return dynamic_cast<YendrickKenoBettingSystem*>(KenoBettingSystem::instance());
}

bool YendrickKenoBettingSystem::InOverview() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  return cards == nullptr || cards->ActiveIndex == -1;
}

// ---------------------------------------------------------------- the bets

int YendrickKenoBettingSystem::GetBetAtIndex(int index) const {
  // An index outside the list reads as 0, which is no bet, and SetBetAtIndex ignores such an
  // index.
  if (index < 0 || index >= static_cast<int>(currentBets_.size())) return 0;
  return currentBets_[static_cast<size_t>(index)];
}

void YendrickKenoBettingSystem::SetBetAtIndex(int index, int bet) {
  if (index >= 0 && index < static_cast<int>(currentBets_.size())) currentBets_[static_cast<size_t>(index)] = bet;
}

int YendrickKenoBettingSystem::GetCurrentBet() const { return GetBetAtIndex(currentCard); }

int YendrickKenoBettingSystem::GetTotalBet() const {
  return std::accumulate(currentBets_.begin(), currentBets_.end(), 0);
}

int YendrickKenoBettingSystem::GetBetCount() const {
  return static_cast<int>(std::count_if(currentBets_.begin(), currentBets_.end(), [](int bet) { return bet > 0; }));
}

int YendrickKenoBettingSystem::GetHighestBet() const {
  // An empty list is tested first because max_element would return the end iterator, which must
  // not be read.
  return std::max(0, currentBets_.empty() ? 0 : *std::max_element(currentBets_.begin(), currentBets_.end()));
}

bool YendrickKenoBettingSystem::AllBetsEqual() const {
  // The first bet is read inside the test, which does not run for an empty list; an empty list
  // therefore gives true.
  return std::all_of(currentBets_.begin(), currentBets_.end(), [this](int bet) { return bet == currentBets_.front(); });
}

void YendrickKenoBettingSystem::SetAllBets(const std::vector<int>& bets) {
  // The list's size is replaced along with its bets, and GetMaximumBet follows the new size. The
  // bet label is not updated and OnBetChanged is not raised here.
  currentBets_ = bets;
  RefreshOverviewRows();
}

bool YendrickKenoBettingSystem::CanStartRound() const {
  // With initialBet 0, a minimum of 2, bets 1, 0, 3, 0 and marks 5, 0, 1, 0, the total of 4
  // passes, the first card passes, the second is skipped for having no bet, and the third refuses
  // the round with its single mark.
  if (GetTotalBet() == initialBet) return false;
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  for (int i = 0; i < static_cast<int>(currentBets_.size()); ++i) {
    if (currentBets_[static_cast<size_t>(i)] <= initialBet) continue;
    // A bet whose card cannot be found refuses the round, as too few marks would.
    const YendrickKenoCard* card = cards != nullptr ? cards->CardAt(i) : nullptr;
    if (card == nullptr || card->Picks < MinimumPicks()) return false;
  }
  return true;
}

void YendrickKenoBettingSystem::RefreshOverviewRows() {
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->RefreshOverview();
}

void YendrickKenoBettingSystem::LeaveRoundInOverview() {
  if (!recentlyDrawn) return;
  ClearLastGame();
  recentlyDrawn = false;
}

void YendrickKenoBettingSystem::LeaveRoundOnCard() {
  if (!recentlyDrawn) return;
  // Bets 2, 3, 1, 0 with currentCard 1 become 0, 3, 0, 0. The kept bet is the new one, since the
  // callers change it before they reach this step. Clearing recentlyDrawn at the end makes this
  // happen once per round.
  for (int i = 0; i < static_cast<int>(currentBets_.size()); ++i) {
    if (i != currentCard) SetBetAtIndex(i, 0);
  }
  ClearLastGame();
  recentlyDrawn = false;
}

void YendrickKenoBettingSystem::RefreshOverviewRowsWithoutHits() {
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) {
    // Switched off before the refresh, so the rows are redrawn with the flag already down.
    rows->showHits = false;
    rows->RefreshOverview();
  }
}

void YendrickKenoBettingSystem::SetInitialBet() {
  std::fill(currentBets_.begin(), currentBets_.end(), initialBet);
  DisplayBet();
  OnBetChanged.Raise(GetCurrentBet());
}

void YendrickKenoBettingSystem::DisplayBet() {
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  if (playBar == nullptr) return;
  const int shown = ShownBet();
  // A bet at initialBet hides the label; DisplayTotalBet shows it whatever the total is.
  playBar->ShowBetLabel(shown > initialBet);
  playBar->SetBetLabel(shown);
}

void YendrickKenoBettingSystem::DisplayTotalBet() {
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  if (playBar == nullptr) return;
  playBar->ShowBetLabel(true);
  playBar->SetBetLabel(GetTotalBet());
}

// ---------------------------------------------------------------- raising

bool YendrickKenoBettingSystem::IncreaseBet(int amount) {
  if (InOverview()) {
    // recentlyDrawn must be read here, before OnBetChange clears it; otherwise the raise would be
    // added to the bets of the round just played.
    if (recentlyDrawn) std::fill(currentBets_.begin(), currentBets_.end(), 0);
    // With initialBet 0, maxBet 4 and an amount of 1, bets 1, 1, 0, 0 become 1, 1, 1, 0. Right
    // after a round, 4, 4, 4, 4 is first zeroed and becomes 1, 0, 0, 0. The clamp keeps a card
    // already at maxBet from going over it.
    if (!currentBets_.empty()) {
      // The first card holding the lowest bet.
      const auto lowest = std::min_element(currentBets_.begin(), currentBets_.end());
      *lowest = std::clamp(*lowest + amount, initialBet, maxBet);
    }
    if (GetTotalBet() == GetMaximumBet()) OnMaxBetReached();
  } else {
    if (recentlyDrawn) SetBetAtIndex(currentCard, 0);
    SetBetAtIndex(currentCard, std::clamp(GetCurrentBet() + amount, initialBet, maxBet));
    if (GetCurrentBet() == maxBet) OnMaxBetReached();
  }
  DisplayBet();
  OnBetChange();
  FinishBetOperation();
  return true;
}

void YendrickKenoBettingSystem::MaxBet() {
  if (InOverview()) {
    std::fill(currentBets_.begin(), currentBets_.end(), maxBet);
    RefreshOverviewRows();
  } else {
    SetBetAtIndex(currentCard, maxBet);
  }
  DisplayBet();
  OnMaxBetReached();
  // Runs before OnBetMaxPressed is raised, so after a round on a card the other cards' bets are
  // already 0 when those listeners read the total.
  OnBetChange();
  OnBetMaxPressed.Raise();
  FinishBetOperation();
}

// ---------------------------------------------------------------- after a change

void YendrickKenoBettingSystem::OnBetChange() {
  const int bet = ShownBet();
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  if (InOverview()) {
    LeaveRoundInOverview();
    if (playBar != nullptr) {
      playBar->ShowPickButtons(false, false);
      playBar->ShowStartButton(CanStartRound());
    }
    RefreshOverviewRowsWithoutHits();
  } else {
    // Must come before CanStartRound: it zeroes the other cards' bets, and an old bet on a card
    // short of marks would keep the start button off.
    LeaveRoundOnCard();
    YendrickKenoCard* card = ShownCard();
    const int picks = card != nullptr ? card->Picks : 0;
    // A card without marks, or no card at all, locks the other buttons until enough marks are
    // made.
    if (picks < 1) {
      if (YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance()) cards->DisableAllButtonsExceptActive();
    }
    if (playBar != nullptr) {
      playBar->ShowPickButtons(true, picks > 0);
      playBar->ShowStartButton(CanStartRound());
    }
    // Reopens marking, which OnCardSwitched keeps shut on a card with a bet after a round.
    if (card != nullptr) card->pickingEnabled = true;
  }
  OnBetChanged.Raise(bet);
}

// ---------------------------------------------------------------- when the view changes

void YendrickKenoBettingSystem::SetOverviewBetButtons() {
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  if (playBar == nullptr || recentlyDrawn) return;
  if (IsTotalMax()) {
    playBar->DisableBetButtons();
  } else {
    playBar->EnableBetButtons();
  }
}

void YendrickKenoBettingSystem::OnCardSwitched() {
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (InOverview()) {
    SetOverviewBetButtons();
    if (playBar != nullptr) {
      playBar->ShowPickButtons(false, false);
      playBar->ShowStartButton(CanStartRound());
    }
  } else {
    // The manager is not null here, because InOverview returns true without one. GetCurrentBet and
    // ShownBet read currentCard, so it moves before they are called below.
    currentCard = cards->ActiveIndex;
    YendrickKenoCard* card = ShownCard();
    if (GetCurrentBet() > initialBet) {
      // After a round the bet and pick buttons are left as they stand, and marking is shut below
      // until a new bet is made.
      if (!recentlyDrawn && playBar != nullptr) {
        if (GetCurrentBet() < maxBet) {
          playBar->EnableBetButtons();
        } else {
          playBar->DisableBetButtons();
        }
        playBar->ShowPickButtons(true, card != nullptr && card->Picks > 0);
      }
      if (card != nullptr) card->pickingEnabled = !recentlyDrawn;
    } else if (playBar != nullptr) {
      playBar->EnableBetButtons();
      playBar->ShowPickButtons(false, false);
    }
    if (YendrickKenoPaytableBoard* column = YendrickKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
  }
  DisplayBet();
}

// ---------------------------------------------------------------- lifecycle

void YendrickKenoBettingSystem::Awake() {
  // Sized before the base Awake, so a call from there into the overridden getters finds an entry
  // for each card. A negative cardCount gives an empty list.
  currentBets_.assign(static_cast<size_t>(std::max(0, cardCount)), 0);
  KenoBettingSystem::Awake();
}

void YendrickKenoBettingSystem::OnEnable() {
  cardSwitched_ = YendrickKenoCardManager::OnCardSwitched.Add([this] { OnCardSwitched(); });
}

// The handler captures this, so it is removed here; while disabled, currentCard does not follow
// the card manager.
void YendrickKenoBettingSystem::OnDisable() { YendrickKenoCardManager::OnCardSwitched.Remove(cardSwitched_); }

}  // namespace Keno::Yendrick
