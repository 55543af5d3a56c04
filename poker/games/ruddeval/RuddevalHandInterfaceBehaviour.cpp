/*
 * Extends the multi-hand view with a result plate that is hidden without a win, a coloured
 * background for the win label, and per-slot highlight marks. The evaluation methods let the
 * parent class draw first and then call KeepPlateFor to take the plate away again. The bet
 * indicator is kept in step through Enable, Disable and SetCurrentBet.
 */
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/ruddeval/RuddevalSideCatController.h"

namespace Poker::Ruddeval {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

using Engine::Show;
}  // namespace

void RuddevalHandInterfaceBehaviour::HideHandIndicator() { VornicNoSplitHandInterfaceBehaviour::HideHandIndicator(); }

// Can only hide the plate: on a win it leaves it as the parent class set it. It therefore has to
// run after the parent's call, which could otherwise bring the plate back.
void RuddevalHandInterfaceBehaviour::KeepPlateFor(bool win) {
  if (Engine::Button* plate = currentHandIndicatorButton.Get(); plate != nullptr && !win) plate->gameObject()->SetActive(false);
}

void RuddevalHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  VornicNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
  KeepPlateFor(result != HandResultType::Nothing);
}

void RuddevalHandInterfaceBehaviour::ShowProspectiveEvaluation(int amount) {
  VornicNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(amount);
  KeepPlateFor(amount > 0);
}

void RuddevalHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  VornicNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  // Judged by the view's Winnings and not by the result, so a named result that pays nothing loses
  // its plate.
  KeepPlateFor(Winnings > 0);
}

void RuddevalHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  VornicNoSplitHandInterfaceBehaviour::ShowWinnings(result, amount);
  KeepPlateFor(amount > 0);
}

void RuddevalHandInterfaceBehaviour::Disable() {
  // The grey and the "0" mark a hand that is out of play; Enable undoes both.
  if (betIndicator) betIndicator->color = kUnbetGrey;
  if (betIndicatorText) betIndicatorText->text = "0";
  BaseDisable();
}

void RuddevalHandInterfaceBehaviour::Enable() {
  if (betIndicator) betIndicator->color = Engine::Color::white();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The text is the hand's own bet with the bonus part included. Without a betting system the old
  // text stays.
  if (betIndicatorText && bets != nullptr) {
    betIndicatorText->text = std::to_string(bets->GetCurrentBetIncludingBonus(GetHandIndex()));
  }
  BaseEnable();
}

std::string RuddevalHandInterfaceBehaviour::SetHandIndicatorLabel(HandResultType result) {
  // The label is the moment the result is known, so the background colour is set here and always
  // matches the text returned.
  if (winIndicatorBG) winIndicatorBG->color = RuddevalSideCatController::WinColourOf(result);
  return HandInterfaceBehaviour::SetHandIndicatorLabel(result);
}

void RuddevalHandInterfaceBehaviour::SetCurrentBet(int bet) {
  // The broadcast goes out first, and also when this view has no bet text to update.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (betIndicatorText) betIndicatorText->text = std::to_string(bet);
}

void RuddevalHandInterfaceBehaviour::SetButtonStates(bool active) {
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (Engine::Button* b = button.Get()) b->interactable = active;
  }
}

void RuddevalHandInterfaceBehaviour::HighlightCard(int slot) {
  // Slots outside the list are ignored, so a view built without highlight marks can still be
  // called.
  if (slot >= 0 && slot < static_cast<int>(highlights.size())) Show(highlights[static_cast<size_t>(slot)], true);
}

void RuddevalHandInterfaceBehaviour::HideHighlight(int slot) {
  if (slot >= 0 && slot < static_cast<int>(highlights.size())) Show(highlights[static_cast<size_t>(slot)], false);
}

void RuddevalHandInterfaceBehaviour::HideAllHighlights() {
  for (const Engine::Ref<Engine::GameObject>& mark : highlights) Show(mark, false);
}

// The mark's own active flag is the only record of a highlight, so there is no second state to
// keep in step.
bool RuddevalHandInterfaceBehaviour::IsHighlighted(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(highlights.size())) return false;
  const Engine::GameObject* mark = highlights[static_cast<size_t>(slot)].Get();
  return mark != nullptr && mark->activeSelf();
}

// This overload goes to HandInterfaceBehaviour directly, past the parent's one-argument version,
// so it has to apply the plate rule itself.
void RuddevalHandInterfaceBehaviour::ShowProspectiveEvaluation(int winnings, int multiplier) {
  BaseShowProspectiveEvaluation(winnings, multiplier);
  KeepPlateFor(winnings > 0);
}

void RuddevalHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int winnings, int multiplier) {
  (void)multiplier;  // every hand of this game pays once
  HandInterfaceBehaviour::BaseShowProspectiveEvaluation(winnings);
}

}  // namespace Poker::Ruddeval
