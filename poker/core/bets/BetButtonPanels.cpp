/*
 * Runs two bet panels that follow the same cycle for different betting systems: one with Bet One,
 * Bet All Hands and Bet Max, the other for the Lines_Hands_Bet model. TakeControl stores the
 * controls, ConnectBetButtons hands them to the current betting system if the panel serves it, and
 * TestBetButtons sets which are usable from the counted credits. StoreAllControls must run before
 * DisableAllControls if RestoreAllControls is to bring the earlier states back.
 */
#include "poker/core/bets/BetButtonPanels.h"

#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

// ---- Bet One, Bet All Hands, Bet Max ---------------------------------------------------------------------------

void NoSplitBettingSystemInterfaceBehaviour::ConnectBetButtons() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without this check the buttons would be announced to a model that belongs to another panel.
  if (bets == nullptr || !Serves(*bets)) return;
  bets->BetOneButtonAnnounced(betOneButton.Get());
  bets->BetAllHandsButtonAnnounced(betAllHandsButton.Get());
  bets->BetMaxButtonAnnounced(betMaxButton.Get());
}

bool NoSplitBettingSystemInterfaceBehaviour::TestBetButtons() {
  // Bets change only between rounds, so in any other state the buttons are left as they are and
  // the answer is false.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = CountedCredits();
  const bool zero = credits == 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool served = bets != nullptr && Serves(*bets);
  if (served) {
    if (zero) Engine::Log::Warning("Cannot bet 1");
    const int hands = Manager::GetHandsAvailable();
    SetUsable(betOneButton.Get(), !zero);
    // One credit per hand is needed: with 10 hands, 9 credits leave Bet All Hands off and 10 turn
    // it on.
    SetUsable(betAllHandsButton.Get(), credits >= hands);
    // The model works out its own price, so this panel needs no knowledge of hands, lines or bonus
    // coins.
    SetUsable(betMaxButton.Get(), credits >= bets->BetMaxCost());
  }
  // When the betting system is not served, false is passed on even with no credits left.
  return ReportDealButton(served && zero);
}

void NoSplitBettingSystemInterfaceBehaviour::DisableAllControls() {
  SetUsable(betOneButton.Get(), false);
  SetUsable(betAllHandsButton.Get(), false);
  SetUsable(betMaxButton.Get(), false);
}

void NoSplitBettingSystemInterfaceBehaviour::StoreAllControls() {
  // Holds a single set of states, so a second store before the restore replaces the first.
  BetOneButtonState = Usable(betOneButton.Get());
  BetAllButtonState = Usable(betAllHandsButton.Get());
  BetMaxButtonState = Usable(betMaxButton.Get());
}

void NoSplitBettingSystemInterfaceBehaviour::RestoreAllControls() {
  SetUsable(betOneButton.Get(), BetOneButtonState);
  SetUsable(betAllHandsButton.Get(), BetAllButtonState);
  SetUsable(betMaxButton.Get(), BetMaxButtonState);
}

void NoSplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(float) {
  // All three are turned on whatever the credits; the next TestBetButtons in the waiting state
  // narrows them again.
  SetUsable(betOneButton.Get(), true);
  SetUsable(betAllHandsButton.Get(), true);
  SetUsable(betMaxButton.Get(), true);
}

// ---- the line-hand panel ---------------------------------------------------------------------------------------

void BasicBetLineHandBettingSystemInterfaceBehaviour::ConnectBetButtons() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr || bets->GetBetSystemType() != BetSystemType::Lines_Hands_Bet) return;
  // Bet Max and the hands controls are optional in this panel, so each is announced only when it
  // is set.
  if (BetMaxButton) bets->BetMaxButtonAnnounced(BetMaxButton.Get());
  bets->BetPerLineButtonAnnounced(BetPerLineButton.Get());
  bets->BetPerLineLabelAnnounced(BetPerLineLabel.Get());
  bets->SelectLinesButtonAnnounced(SelectLinesButton.Get());
  bets->SelectLinesLabelAnnounced(SelectLinesLabel.Get());
  if (SelectHandsButton) bets->SelectHandsButtonAnnounced(SelectHandsButton.Get());
  // If this is skipped and no label was announced before, the line model's SelectHandsLabel stays
  // empty, and its Bet Max then leaves the number of groups bet alone.
  if (SelectHandsLabel) bets->SelectHandsLabelAnnounced(SelectHandsLabel.Get());
}

bool BasicBetLineHandBettingSystemInterfaceBehaviour::TestBetButtons() {
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = CountedCredits();
  const bool zero = credits == 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool served = bets != nullptr && bets->GetBetSystemType() == BetSystemType::Lines_Hands_Bet;
  if (served) {
    SetUsable(SelectHandsButton.Get(), !zero);
    SetUsable(SelectLinesButton.Get(), !zero);
    SetUsable(BetPerLineButton.Get(), !zero);
    // In the line model with a hands label, 9 lines, 3 groups, a maximum of 5 and no bonus cost 9
    // * 3 * 5 = 135, so 134 credits leave Bet Max off.
    SetUsable(BetMaxButton.Get(), credits >= bets->BetMaxCost());
  }
  return ReportDealButton(served && zero);
}

void BasicBetLineHandBettingSystemInterfaceBehaviour::DisableAllControls() {
  for (Engine::Button* button : {SelectLinesButton.Get(), SelectHandsButton.Get(), BetPerLineButton.Get(),
                                 BetMaxButton.Get()}) {
    SetUsable(button, false);
  }
}

void BasicBetLineHandBettingSystemInterfaceBehaviour::StoreAllControls() {
  SelectLinesButtonState = Usable(SelectLinesButton.Get());
  SelectHandsButtonState = Usable(SelectHandsButton.Get());
  // This field keeps the state of the Bet Per Line button despite its name; RestoreAllControls
  // reads it back for the same button.
  BetPerHandButtonState = Usable(BetPerLineButton.Get());
  BetMaxButtonState = Usable(BetMaxButton.Get());
}

void BasicBetLineHandBettingSystemInterfaceBehaviour::RestoreAllControls() {
  SetUsable(SelectLinesButton.Get(), SelectLinesButtonState);
  SetUsable(SelectHandsButton.Get(), SelectHandsButtonState);
  SetUsable(BetPerLineButton.Get(), BetPerHandButtonState);
  SetUsable(BetMaxButton.Get(), BetMaxButtonState);
}

void BasicBetLineHandBettingSystemInterfaceBehaviour::ActivateAllBetButtons(float) {
  // Works without regard to credits, as in the other panel.
  for (Engine::Button* button : {SelectLinesButton.Get(), SelectHandsButton.Get(), BetPerLineButton.Get(),
                                 BetMaxButton.Get()}) {
    SetUsable(button, true);
  }
}

// ---- the controls a table builder lays out -----------------------------------------------------------------------

void NoSplitBettingSystemInterfaceBehaviour::TakeControl(BetControl control, Engine::Button* button, Engine::Text*) {
  // The label is ignored because no control of this panel has a counter, and a control the panel
  // does not have is dropped.
  switch (control) {
    case BetControl::BetOne: betOneButton = button; break;
    case BetControl::BetAllHands: betAllHandsButton = button; break;
    case BetControl::BetMax: betMaxButton = button; break;
    default: break;
  }
}

void BasicBetLineHandBettingSystemInterfaceBehaviour::TakeControl(BetControl control, Engine::Button* button,
                                                                 Engine::Text* label) {
  // A button and its label are replaced together, so passing a null label clears the earlier one.
  // The betting system learns of the new controls only through a later ConnectBetButtons.
  switch (control) {
    case BetControl::SelectLines: SelectLinesButton = button, SelectLinesLabel = label; break;
    case BetControl::SelectHands: SelectHandsButton = button, SelectHandsLabel = label; break;
    case BetControl::BetPerLine: BetPerLineButton = button, BetPerLineLabel = label; break;
    // Bet Max has no counter, so its label is not kept.
    case BetControl::BetMax: BetMaxButton = button; break;
    default: break;
  }
}

}  // namespace Poker
