/*
 * Turns button presses into actions on the shown card, the bets and the round, and sets which
 * buttons are usable afterwards. Quick pick and erase work only in the Pick state and update the
 * start button from the marks left on the card. The two start routines share a credit check and
 * lock marking before the state moves to Draw, but they raise OnStartPressed at different points.
 * Managers are looked up at each press and tested for null.
 */
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"

namespace Keno::Yendrick {

Engine::Event<> YendrickKenoPlayBar::OnStartPressed;

namespace {

// Exists only for its initializer, which registers a callback that empties the static event's
// handlers.
const bool registered = Engine::Statics::Register([] { YendrickKenoPlayBar::OnStartPressed.Clear(); });

bool InPick() { return KenoGameStateManager::GetState() == GameState::Pick; }

YendrickKenoCard* ShownCard() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  return cards != nullptr ? cards->ActiveCard.Get() : nullptr;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  // Without a game the minimum is taken as 2 marks.
  return game != nullptr ? game->minimumPicks : 2;
}

void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

}  // namespace

YendrickKenoPlayBar* YendrickKenoPlayBar::GetInstance() { return dynamic_cast<YendrickKenoPlayBar*>(Instance()); }

// ---------------------------------------------------------------- bets

void YendrickKenoPlayBar::BetOneButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->IncreaseBet(1);
  OnButtonPressed();
}

void YendrickKenoPlayBar::BetMaxButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->MaxBet();
  OnButtonPressed();
}

void YendrickKenoPlayBar::SetBetLabel(int bet) {
  if (!betLabel) return;
  if (!prefixBetLabel) {
    betLabel->text = std::to_string(bet);
    return;
  }
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  // An ActiveIndex of -1 means no single card is shown, so the label leaves out the card and reads
  // like "BET 12".
  const YendrickKenoCard* card = cards != nullptr && cards->ActiveIndex != -1 ? ShownCard() : nullptr;
  betLabel->text = (card != nullptr ? "BET " + card->Label() : std::string("BET")) + " " + std::to_string(bet);
}

void YendrickKenoPlayBar::ShowBetLabel(bool shown) {
  if (betLabel) betLabel->gameObject()->SetActive(shown);
}

// ---------------------------------------------------------------- marks

void YendrickKenoPlayBar::ShowPickButtons(bool quickPick, bool erase) {
  SetUsable(quickPickButton, quickPick);
  SetUsable(eraseButton, erase);
}

void YendrickKenoPlayBar::ShowStartButton(bool usable) { SetUsable(startButton, usable); }

void YendrickKenoPlayBar::QuickPickButtonPressed() {
  YendrickKenoCard* card = ShownCard();
  if (card == nullptr || !InPick()) return;
  // The callback may run after this object is gone, so it holds a Ref and tests it instead of
  // capturing this.
  const Engine::Ref<YendrickKenoPlayBar> self(this);
  card->QuickPick([self] {
    if (self) self->OnQuickPickComplete();
  });
  OnButtonPressed();
}

void YendrickKenoPlayBar::OnQuickPickComplete() {
  const YendrickKenoCard* card = ShownCard();
  YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  const int picks = card != nullptr ? card->Picks : 0;
  // With a minimum of 2, a card at 1 mark can be picked again or erased, and one at 0 only picked.
  // From 2 marks on, the other cards open up and the start button follows CanStartRound.
  if (picks < MinimumPicks()) {
    ShowPickButtons(true, picks > 0);
  } else {
    if (cards != nullptr) cards->EnableAllButtons(true);
    ShowPickButtons(true, true);
    const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
    ShowStartButton(betting != nullptr && betting->CanStartRound());
  }
  // Done in both branches, because the column's rows depend on the number of marks.
  if (YendrickKenoPaytableBoard* column = YendrickKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
}

void YendrickKenoPlayBar::EraseButtonPressed() {
  if (!InPick()) return;
  if (YendrickKenoCard* card = ShownCard()) card->ClearPicks();
  // The shown card now has no marks, so the player is held on it; OnQuickPickComplete opens the
  // other cards once it has enough again.
  if (YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance()) cards->DisableAllButtonsExceptActive();
  ShowPickButtons(true, false);
  ShowStartButton(false);
  OnButtonPressed();
}

// ---------------------------------------------------------------- the round

void YendrickKenoPlayBar::EnablePlayBarButtons() {
  SetUsable(gameInfoButton, true);
  const bool pickAllowed = PickButtonAllowed();
  // The pick button is hidden as well as disabled when picking is not allowed.
  if (pickButton) pickButton->gameObject()->SetActive(pickAllowed);
  SetUsable(pickButton, pickAllowed);
  EnableBetButtons();
  ShowPickButtons(false, false);
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  ShowStartButton(betting != nullptr && betting->GetTotalBet() > 0);
}

bool YendrickKenoPlayBar::CreditsCoverTheBets() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // No state manager counts as not affordable; no betting system counts as a bet of 0.
  return manager != nullptr && manager->CanAfford(betting != nullptr ? betting->GetTotalBet() : 0);
}

bool YendrickKenoPlayBar::RefusedForCredits() {
  // The state is tested first so that the credit check, which announces a refusal, is not made
  // outside Pick. False there means only that nothing was refused.
  if (!InPick() || CreditsCoverTheBets()) return false;
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // Compares the balance directly, since asking CanAfford again could announce the refusal twice.
  // If bets of 20 were refused and the balance has since reached 20, the button stays lit, but
  // this press is still refused and the player has to press again.
  ShowStartButton(manager != nullptr && betting != nullptr && manager->Credits() >= betting->GetTotalBet());
  return true;
}

void YendrickKenoPlayBar::StartButtonPressed() {
  // Refused, as the engine refuses a bet it cannot take: the cards keep their marks and the bets stand.
  if (RefusedForCredits()) return;
  YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards != nullptr) {
    cards->DisableAllPicking();
    cards->EnableAllButtons(false);
  }
  if (YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance()) betting->recentlyDrawn = true;
  // Outside Pick the press has locked marking and flagged the bets as played, and goes no further.
  if (!InPick()) return;
  // Raised before the board switch and the change to Draw, so listeners still find the state at
  // Pick.
  OnStartPressed.Raise();
  if (cards != nullptr) cards->SwitchBoard(1);
  // The rows must be ready before SetState, because the draw refreshes them and RefreshField reads
  // the showHits flag set here.
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->OnStartPressed();
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Draw);
  OnButtonPressed();
}

// Unlike StartButtonPressed, this raises OnStartPressed last, after SetState. A refusal for
// credits returns before the cards are touched, while a false outside Pick comes after marking is
// locked.
bool YendrickKenoPlayBar::StartThemedRound(bool alwaysSwitchBack) {
  if (RefusedForCredits()) return false;
  YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards != nullptr) {
    cards->DisableAllPicking();
    cards->EnableAllButtons(false);
    // With alwaysSwitchBack false, a player already in the overview is left in the current view.
    if (alwaysSwitchBack || cards->ActiveIndex != -1) cards->SwitchBoard(cards->boardIndex);
  }
  if (YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance()) betting->recentlyDrawn = true;
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->OnStartPressed();
  if (!InPick()) return false;
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Draw);
  OnButtonPressed();
  OnStartPressed.Raise();
  return true;
}

void YendrickKenoPlayBar::EraseAllCards() {
  YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return;
  for (const auto& card : cards->availableCards) {
    // Clearing comes before the redraws below, which read the marks from the cards.
    if (card && card->Picks > 0) card->ClearPicks();
  }
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) rows->RefreshOverview();
  if (cards->gameBoard) cards->gameBoard->Refresh();
  if (cards->overviewBoard) cards->overviewBoard->RefreshBoard();
  // No card has marks any more, so there is nothing to erase or to start with.
  ShowPickButtons(false, false);
  ShowStartButton(false);
  OnButtonPressed();
}

}  // namespace Keno::Yendrick
