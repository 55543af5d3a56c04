/*
 * Keeps the selection, ActiveIndex with ActiveCard, in step with what the board panel shows, and
 * passes group work on to the cards and the two overview boards. SwitchCard, SwitchBoard and
 * ShowThemedOverview each update the selection and the displays first and raise OnCardSwitched
 * last, so its listeners read the finished state. Totals and clearing walk availableCards and pass
 * over empty references. Bet changes redraw the overview, and the marks are stored when a draw
 * begins and when the manager is destroyed.
 */
#include "keno/games/yendrick/YendrickKenoCardManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/catalogue/Game.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Yendrick {

Engine::Event<int> YendrickKenoCardManager::OnCardValuePicked;
Engine::Event<> YendrickKenoCardManager::OnCardSwitched;

namespace {

// Both events are static and outlast any one manager, so the registered function is what empties
// their listener lists.
const bool registered = Engine::Statics::Register([] {
  YendrickKenoCardManager::OnCardValuePicked.Clear();
  YendrickKenoCardManager::OnCardSwitched.Clear();
});

// View 0 goes with a single card and view 1 with the overview; without a paytable manager nothing
// happens.
void ShowPayView(int view) {
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->SwitchBoard(view);
}

}  // namespace

YendrickKenoCardManager* YendrickKenoCardManager::Instance() {
  return Engine::InstanceSlot<YendrickKenoCardManager>::Get();
}

std::string YendrickKenoCardManager::StorageKey() {
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? Common::Core::NameOf(manager->game) : std::string();
}

// ---------------------------------------------------------------- the cards

YendrickKenoCard* YendrickKenoCardManager::CardAt(int index) const {
  // The overview's ActiveIndex of -1 also ends here, so callers may pass it on unchecked and get
  // nullptr.
  if (index < 0 || index >= CardCount()) return nullptr;
  return availableCards[static_cast<size_t>(index)].Get();
}

int YendrickKenoCardManager::GetTotalPicks() const {
  int total = 0;
  for (const auto& card : availableCards) total += card ? card->Picks : 0;
  return total;
}

int YendrickKenoCardManager::GetPicksAtIndex(int index) const {
  const YendrickKenoCard* card = CardAt(index);
  return card != nullptr ? card->Picks : 0;
}

int YendrickKenoCardManager::GetCardWinnings(int cardIndex) const {
  const YendrickKenoCard* card = CardAt(cardIndex);
  return card != nullptr ? card->GetPayout() : 0;
}

void YendrickKenoCardManager::OnValuePicked(int numPicks) { OnCardValuePicked.Raise(numPicks); }

void YendrickKenoCardManager::DisableAllPicking() {
  for (const auto& card : availableCards) {
    if (card) card->pickingEnabled = false;
  }
}

// The cards and the two boards are cleared separately: clearing the cards alone would leave the
// last draw's hits to the boards.
void YendrickKenoCardManager::EraseAllDrawn() {
  for (const auto& card : availableCards) {
    if (card) card->ClearDrawn();
  }
  if (overviewBoard) overviewBoard->EraseAllHits();
  if (gameBoard) gameBoard->EraseAllHits();
}

// ---------------------------------------------------------------- selector buttons

void YendrickKenoCardManager::SetButtonInteractable(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(cardButtons.size())) return;
  if (const auto& button = cardButtons[static_cast<size_t>(index)]) button->interactable = on;
}

void YendrickKenoCardManager::EnableAllButtons(bool enable) {
  for (int i = 0; i < static_cast<int>(cardButtons.size()); ++i) SetButtonInteractable(i, enable);
}

// With ActiveIndex 2 only button 2 stays on. In the overview ActiveIndex is -1, which matches no
// button, so all of them go off.
void YendrickKenoCardManager::DisableAllButtonsExceptActive() {
  for (int i = 0; i < static_cast<int>(cardButtons.size()); ++i) SetButtonInteractable(i, i == ActiveIndex);
}

// ---------------------------------------------------------------- views

void YendrickKenoCardManager::ShowBigBoard(bool shown) {
  if (gameBoard) gameBoard->Display(shown);
}

void YendrickKenoCardManager::ShowSmallBoards(bool shown) {
  if (overviewBoard) overviewBoard->Display(shown);
}

void YendrickKenoCardManager::HideOverview() {
  ShowBigBoard(false);
  ShowSmallBoards(false);
}

void YendrickKenoCardManager::SwitchCard(int cardIndex) {
  HideOverview();
  ActiveCard = Engine::Ref<YendrickKenoCard>(CardAt(cardIndex));
  ActiveIndex = cardIndex;
  // One pass shows the chosen card and hides the others, so the card shown before needs no
  // separate step.
  for (int i = 0; i < CardCount(); ++i) {
    if (YendrickKenoCard* card = CardAt(i)) card->Display(i == cardIndex);
  }
  ShowPayView(0);
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

void YendrickKenoCardManager::SwitchBoard(int view) {
  // Without an active card a press on a card's number finds no shown card and changes nothing.
  ActiveCard = {};
  for (const auto& card : availableCards) {
    if (card) card->Display(false);
  }
  // ActiveIndex and boardIndex must still hold the old view here, so both are replaced only
  // further down. In the overview with boardIndex 1, view 0 gives 0 >= 1, false, and the small
  // boards; the next view 0 gives 0 >= 0, true, and the big board again.
  const bool bigBoard = ActiveIndex != -1 ? view == 1 : view >= boardIndex;
  // The shown view last: showing redraws it from the cards.
  if (bigBoard) {
    ShowSmallBoards(false);
    ShowBigBoard(true);
  } else {
    ShowBigBoard(false);
    ShowSmallBoards(true);
  }
  boardIndex = bigBoard ? 1 : 0;
  ActiveIndex = -1;
  ShowPayView(1);
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

void YendrickKenoCardManager::ShowThemedOverview(int view, const std::string& singlePicture, const std::string& quadPicture) {
  ActiveCard = {};
  for (const auto& card : availableCards) {
    if (card) card->Display(false);
  }
  ActiveIndex = -1;
  // Stored as given, with no comparison to the current view: here the caller names the view it
  // wants, and calling twice with the same view does not toggle.
  boardIndex = view;
  const bool small = view == 1;
  // The shown view last: showing redraws it from the cards.
  if (small) {
    ShowBigBoard(false);
    ShowSmallBoards(true);
  } else {
    ShowSmallBoards(false);
    ShowBigBoard(true);
  }
  // The toggle sits right after the cards' buttons: with four cards it is element 4, the fifth
  // button. A list that ends with the cards' buttons fails the size test and no picture is
  // changed.
  const size_t toggle = static_cast<size_t>(CardCount());
  if (toggle < cardButtons.size() && cardButtons[toggle]) {
    if (Engine::Image* image = cardButtons[toggle]->image()) image->SetSprite(small ? singlePicture : quadPicture);
  }
  ShowPayView(1);
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisableQuickPickButtons();
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

void YendrickKenoCardManager::OnBetChanged(int bet) {
  (void)bet;
  // While a card is up both overview views are hidden, and showing one redraws it, so a bet
  // changed meanwhile is not lost.
  if (ActiveIndex != -1) return;
  // The big board's own visibility decides, not boardIndex, because the themed overview gives
  // boardIndex the opposite meaning.
  if (gameBoard && gameBoard->isVisible) {
    gameBoard->Refresh();
  } else if (overviewBoard) {
    overviewBoard->RefreshBoard();
  }
}

// ---------------------------------------------------------------- lifecycle

void YendrickKenoCardManager::Awake() {
  Engine::InstanceSlot<YendrickKenoCardManager>::Set(this);
  ActiveIndex = -1;
  // The first card stands as ActiveCard only until Start switches to the overview, which empties
  // it again.
  ActiveCard = Engine::Ref<YendrickKenoCard>(CardAt(0));
}

// Going through the full switch also hides the cards, sets the pay view and tells the
// OnCardSwitched listeners about the first view.
void YendrickKenoCardManager::Start() { SwitchBoard(1); }

void YendrickKenoCardManager::OnEnable() {
  // The listeners capture this as a plain pointer in static events, so OnDisable has to remove
  // them by these handles; one left behind would call into a destroyed manager.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  // The marks a draw is played on are kept when it starts, not only when the scene goes: a crash keeps them.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](KenoGameStateManager::GameState state) {
    if (state == KenoGameStateManager::GameState::Draw) SaveCards();
  });
}

void YendrickKenoCardManager::OnDisable() {
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
}

void YendrickKenoCardManager::OnDestroy() {
  SaveCards();
  Engine::InstanceSlot<YendrickKenoCardManager>::Release(this);
}

// Saving comes after the loop because SaveCard changes only the settings in memory; a card whose
// reference is empty is skipped.
void YendrickKenoCardManager::SaveCards() const {
  for (const Engine::Ref<YendrickKenoCard>& card : availableCards) {
    if (const YendrickKenoCard* live = card.Get()) live->SaveCard();
  }
  Engine::Prefs::Save();
}

}  // namespace Keno::Yendrick
