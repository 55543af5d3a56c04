/*
 * Turns button presses into calls on the card manager and the betting system, and keeps the
 * buttons' usable state in step with them. Quick pick and erase act by view: in the overview they
 * go through the cards in a timed pass, otherwise they work on the active card alone. A timed pass
 * locks the bar, and its completion callback opens it again through AllCardsDone. A start returns
 * to the overview and turns the selectors off before it moves the game to Draw.
 */
#include "keno/games/obrellan/ObrellanKenoPlayBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/obrellan/ObrellanKenoBettingSystem.h"
#include "keno/games/obrellan/ObrellanKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"

namespace Keno::Obrellan {

namespace {

bool InPick() { return KenoGameStateManager::GetState() == GameState::Pick; }

void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

bool InOverview() {
  // Without a card manager the view counts as the overview.
  const ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  return cards == nullptr || cards->ActiveIndex == -1;
}

bool CanStart() {
  const ObrellanKenoBettingSystem* betting = ObrellanKenoBettingSystem::GetInstance();
  return betting != nullptr && betting->CanStartRound();
}

}  // namespace

ObrellanKenoPlayBar* ObrellanKenoPlayBar::GetInstance() { return dynamic_cast<ObrellanKenoPlayBar*>(Instance()); }

bool ObrellanKenoPlayBar::TotalAtMaximum() const {
  const ObrellanKenoBettingSystem* betting = ObrellanKenoBettingSystem::GetInstance();
  return betting != nullptr && betting->IsTotalMax();
}

// ---------------------------------------------------------------- wiring

void ObrellanKenoPlayBar::SetupButtons() {
  const Engine::Ref<ObrellanKenoPlayBar> self(this);
  // Through the virtual slots, so a variant's override is what the buttons run.
  const auto wire = [&self](const Engine::Ref<Engine::Button>& button, void (ObrellanKenoPlayBar::*press)()) {
    // A button that the scene leaves out is skipped.
    if (!button) return;
    button->onClick.AddListener([self, press] {
      if (self) (self.Get()->*press)();
    });
  };
  wire(jamButton, &ObrellanKenoPlayBar::JamButtonPressed);
  wire(speedButton, &ObrellanKenoPlayBar::SetSpeed);
  wire(volumeButton, &ObrellanKenoPlayBar::VolumeButtonClicked);
  wire(pickButton, &ObrellanKenoPlayBar::PickButtonPressed);
  wire(cardQuickPickButton, &ObrellanKenoPlayBar::QuickPickButtonPressed);
  wire(mainQuickPickButton, &ObrellanKenoPlayBar::QuickPickButtonPressed);
  wire(quickPickButton, &ObrellanKenoPlayBar::QuickPickButtonPressed);
  wire(cardEraseButton, &ObrellanKenoPlayBar::EraseButtonPressed);
  wire(mainEraseButton, &ObrellanKenoPlayBar::EraseButtonPressed);
  wire(gameInfoButton, &ObrellanKenoPlayBar::GameInfoButtonPressed);
  wire(betOneButton, &ObrellanKenoPlayBar::BetOneButtonPressed);
  wire(betMaxButton, &ObrellanKenoPlayBar::BetMaxButtonPressed);
  // Despite its name this button raises the bets of all cards; the marks are erased by
  // cardEraseButton and mainEraseButton.
  wire(eraseButton, &ObrellanKenoPlayBar::BetAllButtonPressed);
  wire(startButton, &ObrellanKenoPlayBar::StartButtonPressed);
  SetInitialSpeed();
  SetInitialVolume();
  DisableJamButton();
  ShowMainPickButtons(false, false);
  SetUsable(cardQuickPickButton, false);
  SetUsable(quickPickButton, false);
  SetUsable(cardEraseButton, true);
}

// ---------------------------------------------------------------- buttons

void ObrellanKenoPlayBar::ShowPickButtons(bool quickPick, bool erase) {
  SetUsable(cardQuickPickButton, quickPick);
  SetUsable(cardEraseButton, erase);
  SetUsable(quickPickButton, quickPick);
}

void ObrellanKenoPlayBar::ShowMainPickButtons(bool quickPick, bool erase) {
  SetUsable(mainQuickPickButton, quickPick);
  SetUsable(mainEraseButton, erase);
}

// The button follows CanStart, so a call to enable it still passes false while no round can start
// or there is no betting system.
void ObrellanKenoPlayBar::EnableStartButton() { ShowStartButton(CanStart()); }

void ObrellanKenoPlayBar::EnableBetButtons() {
  KenoPlayBar::EnableBetButtons();
  SetUsable(eraseButton, true);
}

void ObrellanKenoPlayBar::DisableBetButtons() {
  KenoPlayBar::DisableBetButtons();
  SetUsable(eraseButton, false);
}

void ObrellanKenoPlayBar::SetBetLabel(int bet) {
  if (betLabel) betLabel->text = std::to_string(bet);
}

void ObrellanKenoPlayBar::OnBetChanged(int bet) {
  (void)bet;
  // At the maximum total the bet-all button goes off; a bet change that brings the total below it
  // turns the button on again.
  SetUsable(eraseButton, !TotalAtMaximum());
  ShowStartButton(CanStart());
}

void ObrellanKenoPlayBar::OnCardSwitched() {
  if (!quickPickButton) return;
  const bool overview = InOverview();
  if (Engine::Image* image = quickPickButton->image()) image->SetSprite(overview ? quickPickMainNormal : quickPickCardNormal);
  // The disabled picture is swapped along with the normal one; otherwise a locked button would
  // show the picture of the other view.
  quickPickButton->spriteState.disabledSprite = Engine::Sprite::Named(overview ? quickPickMainDisabled : quickPickCardDisabled);
}

void ObrellanKenoPlayBar::LockForAllCards() {
  ShowMainPickButtons(false, false);
  ShowPickButtons(false, false);
  ShowStartButton(false);
  DisableBetButtons();
}

void ObrellanKenoPlayBar::AllCardsDone(bool erase) {
  // An erase leaves no marks on the cards, so both erase buttons stay off after it.
  if (erase) {
    ShowMainPickButtons(true, false);
    ShowPickButtons(true, false);
  } else {
    ShowMainPickButtons(true, true);
    ShowPickButtons(true, !TotalAtMaximum());
  }
  ShowStartButton(CanStart());
  // LockForAllCards turned the bet buttons off; they come back only while the total has room.
  if (TotalAtMaximum()) {
    DisableBetButtons();
  } else {
    EnableBetButtons();
  }
}

void ObrellanKenoPlayBar::QuickPickButtonPressed() {
  OnButtonPressed();
  ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  if (cards == nullptr || !InPick()) return;
  const Engine::Ref<ObrellanKenoPlayBar> self(this);
  if (InOverview()) {
    // A second press during a pass would start another coroutine over the same cards and flags.
    if (cards->isPerformingQuickPick || cards->isPerformingErase) return;
    cards->QuickPickAll([self] {
      if (self) self->AllCardsDone(false);
    });
    LockForAllCards();
    return;
  }
  if (Yendrick::YendrickKenoCard* card = cards->ActiveCard.Get()) {
    // The qualified name in the callback calls the base class version directly, whatever a derived
    // bar overrides.
    card->QuickPick([self] {
      if (self) self->YendrickKenoPlayBar::OnQuickPickComplete();
    });
  }
}

void ObrellanKenoPlayBar::EraseButtonPressed() {
  if (!InPick()) return;
  OnButtonPressed();
  ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  if (cards == nullptr) return;
  if (InOverview()) {
    if (cards->isPerformingQuickPick || cards->isPerformingErase) return;
    const Engine::Ref<ObrellanKenoPlayBar> self(this);
    cards->EraseAll([self] {
      if (self) self->AllCardsDone(true);
    });
    LockForAllCards();
    return;
  }
  if (Yendrick::YendrickKenoCard* card = cards->ActiveCard.Get()) card->ClearPicks();
  // With its marks gone the card needs new ones, so the other selectors are locked, quick pick is
  // offered and erase goes off.
  cards->DisableAllButtonsExceptActive();
  SetUsable(cardQuickPickButton, true);
  SetUsable(quickPickButton, true);
  SetUsable(cardEraseButton, false);
}

void ObrellanKenoPlayBar::BetAllButtonPressed() {
  if (!InPick()) return;
  OnButtonPressed();
  if (!InOverview()) {
    // The overview opens first, so the rows of all the cards are in view when their bets rise.
    if (ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance()) cards->SwitchBoard(1);
  }
  if (ObrellanKenoBettingSystem* betting = ObrellanKenoBettingSystem::GetInstance()) betting->IncreaseBetAll(1);
}

void ObrellanKenoPlayBar::StartButtonPressed() {
  // The credit check comes first, so a refused start leaves the picking, the flag and the buttons
  // below as they were.
  if (RefusedForCredits()) return;
  ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  // Not while quick pick all or erase all is still going through the cards.
  if (cards != nullptr && (cards->isPerformingQuickPick || cards->isPerformingErase)) return;
  if (cards != nullptr) cards->DisableAllPicking();
  // The paytable manager reads this flag when Pick begins; without it the winners' rows do not
  // flash.
  if (auto* betting = ObrellanKenoBettingSystem::GetInstance()) betting->recentlyDrawn = true;
  ShowMainPickButtons(false, false);
  if (!InPick()) return;
  OnStartPressed.Raise();
  if (cards != nullptr) {
    cards->SwitchBoard(1);
    // SwitchBoard makes all selectors usable, so they must be turned off after it, not before.
    // ValueDrawn then lights those that catch a ball.
    cards->EnableAllButtons(false);
  }
  if (auto* rows = Yendrick::YendrickKenoPaytableBoardManager::Instance()) rows->OnStartPressed();
  // The start listeners, the view and the rows have all had their turn before the state changes to
  // Draw.
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Draw);
  OnButtonPressed();
}

// ---------------------------------------------------------------- lifecycle

void ObrellanKenoPlayBar::OnEnable() {
  YendrickKenoPlayBar::OnEnable();
  // The handle is kept because OnDisable needs it to remove this listener.
  cardSwitched_ = Yendrick::YendrickKenoCardManager::OnCardSwitched.Add([this] { OnCardSwitched(); });
}

void ObrellanKenoPlayBar::OnDisable() {
  YendrickKenoPlayBar::OnDisable();
  Yendrick::YendrickKenoCardManager::OnCardSwitched.Remove(cardSwitched_);
}

}  // namespace Keno::Obrellan
