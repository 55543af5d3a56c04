/*
 * Moves between one shown card and the big board, lights selectors during the draw, and runs a
 * timed pass over the cards for quick pick all and erase all. The views hang on ActiveIndex: a
 * card's index while it is shown, -1 in the overview. SwitchCard sets ActiveCard and SwitchBoard
 * leaves it alone. The timed pass does not change ActiveIndex itself, and its two flags keep
 * SwitchCard out until it ends.
 */
#include "keno/games/obrellan/ObrellanKenoCardManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/obrellan/ObrellanKenoCard.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Obrellan {

using Yendrick::YendrickKenoBettingSystem;
using Yendrick::YendrickKenoCard;
using Yendrick::YendrickKenoPaytableBoardManager;

// Null when the current manager is of another type, so callers test the result.
ObrellanKenoCardManager* ObrellanKenoCardManager::GetInstance() {
  return dynamic_cast<ObrellanKenoCardManager*>(Instance());
}

// ---------------------------------------------------------------- identifier, highlight, blocker

void ObrellanKenoCardManager::Identify(int cardIndex) {
  if (!cardIdentifier) return;
  auto* image = cardIdentifier->GetComponent<Engine::Image>();
  if (image == nullptr) return;
  // A missing button is treated like -1: both show the picture for all cards.
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardButtons.size()) || !cardButtons[static_cast<size_t>(cardIndex)]) {
    image->SetSprite(cardIdentifierAll);
    return;
  }
  if (const Engine::Image* picture = cardButtons[static_cast<size_t>(cardIndex)]->image()) image->sprite = picture->sprite;
}

void ObrellanKenoCardManager::Highlight(int cardIndex) {
  if (!cardHighlight) return;
  const bool shown = cardIndex >= 0;
  // A card without an entry in cardColors still gets the frame, in the colour it last had.
  if (shown && cardIndex < static_cast<int>(cardColors.size())) {
    if (auto* image = cardHighlight->GetComponent<Engine::Image>()) image->color = cardColors[static_cast<size_t>(cardIndex)];
  }
  cardHighlight->SetActive(shown);
}

void ObrellanKenoCardManager::ShowBlocker(bool shown) {
  if (!clickBlocker) return;
  // Alpha alone would leave an invisible blocker that still takes clicks, so both values change
  // together.
  clickBlocker->alpha = shown ? 1.0f : 0.0f;
  clickBlocker->blocksRaycasts = shown;
}

// ---------------------------------------------------------------- views

void ObrellanKenoCardManager::SwitchCard(int cardIndex) {
  if (KenoGameStateManager::GetState() != GameState::Pick || isPerformingQuickPick || isPerformingErase) return;
  Identify(cardIndex);
  ShowBigBoard(false);
  // Must be set before the Display calls below: a card reads ActiveIndex there to decide whether
  // the other selectors are locked.
  ActiveIndex = cardIndex;
  ActiveCard = Engine::Ref<YendrickKenoCard>(CardAt(cardIndex));
  for (int i = 0; i < CardCount(); ++i) {
    if (YendrickKenoCard* card = CardAt(i)) card->Display(i == cardIndex);
  }
  Highlight(cardIndex);
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  if (ActiveCard && betting != nullptr && betting->GetBetAtIndex(cardIndex) > 0 && ActiveCard->Picks > 0) {
    if (auto* column = Yendrick::YendrickKenoPaytableBoard::GetInstance()) column->CallDisplayWinnings(ActiveCard->Draws);
  }
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->SwitchBoard(0);
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

void ObrellanKenoCardManager::SwitchBoard(int boardIndex) {
  (void)boardIndex;
  // Hidden before ActiveIndex is reset, since that index is what finds the shown card.
  if (YendrickKenoCard* shown = CardAt(ActiveIndex)) shown->Display(false);
  ActiveIndex = -1;
  Identify(-1);
  ShowSmallBoards(false);
  ShowBigBoard(true);
  // The member, not the parameter: whatever is passed in, the overview is view 1.
  this->boardIndex = 1;
  Highlight(-1);
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->SwitchBoard(1);
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisableQuickPickButtons();
  KenoAudio::ButtonPress();
  EnableAllButtons(true);
  OnCardSwitched.Raise();
}

// ---------------------------------------------------------------- the draw

void ObrellanKenoCardManager::ValueDrawn(int number) {
  // After a ball on cards 2 and 5 the list is {2, 5}; the next ball turns off just those two, then
  // lights its own. With an empty list all selectors are turned off instead.
  if (prevIndices.empty()) {
    EnableAllButtons(false);
  } else {
    for (int index : prevIndices) SetButtonInteractable(index, false);
  }
  prevIndices.clear();
  for (int i = 0; i < CardCount(); ++i) {
    const YendrickKenoCard* card = CardAt(i);
    if (card == nullptr || number < 1 || number > static_cast<int>(card->cardValues.size())) continue;
    const auto& value = card->cardValues[static_cast<size_t>(number - 1)];
    if (!value || !value->Picked) continue;
    SetButtonInteractable(i, true);
    prevIndices.push_back(i);
  }
}

// ---------------------------------------------------------------- every card in turn

void ObrellanKenoCardManager::QuickPickAll(std::function<void()> callback) {
  ShowBlocker(true);
  StartRoutine(EveryCard(false, std::move(callback)));
}

void ObrellanKenoCardManager::EraseAll(std::function<void()> callback) {
  ShowBlocker(true);
  StartRoutine(EveryCard(true, std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine across the waits. Twenty cards
// take 20 x 0.2 = 4 seconds; a card of another type is skipped without a wait.
Engine::Routine ObrellanKenoCardManager::EveryCard(bool erase, std::function<void()> callback) {
  (erase ? isPerformingErase : isPerformingQuickPick) = true;
  ShowBigBoard(false);
  if (cardHighlight) cardHighlight->SetActive(true);
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  for (int i = 0; i < CardCount(); ++i) {
    auto* card = dynamic_cast<ObrellanKenoCard*>(CardAt(i));
    if (card == nullptr) continue;
    Identify(i);
    Highlight(i);
    card->Display(true);
    const int bet = betting != nullptr ? betting->GetBetAtIndex(i) : 0;
    YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance();
    if (erase) {
      card->ClearPicks();
      // The bet is kept; an erase resets just the marks, catches and pay in the row.
      if (rows != nullptr) rows->RefreshField(i, bet, 0, 0, 0);
    } else if (bet > 0) {
      card->SetQuickPicks(lastQuickPickAmount);
      // No callback per card: the caller's runs once, after the last card.
      card->QuickPick(nullptr);
      if (rows != nullptr) rows->RefreshField(i, bet, card->Picks, 0, 0);
    }
    co_await Engine::Seconds(kStepSeconds);
    card->Display(false);
  }
  Identify(-1);
  Highlight(-1);
  ShowBigBoard(true);
  (erase ? isPerformingErase : isPerformingQuickPick) = false;
  ShowBlocker(false);
  // Called last, with the flag down and the blocker off, so it sees the pass as finished and can
  // unlock the buttons.
  if (callback) callback();
}

void ObrellanKenoCardManager::Start() {
  YendrickKenoCardManager::Start();
  ShowBlocker(false);
  // The lit selectors change at every ball: no allocation then.
  prevIndices.reserve(static_cast<size_t>(CardCount()));
}

}  // namespace Keno::Obrellan
