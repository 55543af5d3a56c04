/*
 * Shows a hand's result in either of two sets of labels, plain or bonus, and keeps its bet display
 * up to date. The deal and the final evaluation both run the base display first, then ask
 * WinsTheWheel which set to show. ShowBonusIndicator hides the plain labels but leaves their text
 * alone, and the bonus texts are built from it; HideHandIndicator brings the plain set back.
 */
#include "poker/games/fendrix/FendrixHandInterface.h"

#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"

namespace Poker::Fendrix {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// Takes an object directly, while the template below takes a reference to a component and switches
// the object it sits on. Both skip null.
void SetShown(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
template <class T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
  if (T* part = ref.Get()) part->gameObject()->SetActive(shown);
}
}  // namespace

int FendrixHandInterface::getBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : 0;
}

// The dealer ignores the result passed in and looks at the hand at its own evaluation count,
// whereas the bet tested is this hand's. The answer fits this hand only while that count points at
// it.
bool FendrixHandInterface::WinsTheWheel(HandResultType result) {
  FendrixDealingSystem* dealer = FendrixDealingSystem::GetInstance();
  return dealer != nullptr && dealer->ResultActivatesWheel(result) && getBet() == kFullBet;
}

void FendrixHandInterface::ShowBonusIndicator(const std::string& win) {
  SetShown(handIndicatorObject, false);
  SetShown(handIndicatorLabel, false);
  SetShown(winIndicatorLabel, false);
  SetShown(bonusHandIndicatorObject.Get(), true);
  if (Engine::Text* label = bonusHandIndicatorLabel.Get()) {
    label->gameObject()->SetActive(true);
    // The plain label was hidden above, but its text can still be read and is copied here.
    label->text = handIndicatorLabel ? handIndicatorLabel->text : std::string();
  }
  if (Engine::Text* label = bonusWinIndicatorLabel.Get()) {
    label->gameObject()->SetActive(true);
    label->text = win;
  }
}

void FendrixHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  HandInterfaceBehaviour::BaseShowStandardEvaluation(result);
  // An empty result leaves the bonus labels as they are.
  if (result == HandResultType::Nothing) return;
  // While dealing the dealer's count of evaluations is 0: it asks about the dealt hand 0.
  if (showBonusIndicatorOnDeal && WinsTheWheel(result)) {
    Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
    // No win has been settled at the deal, so the amount is worked out from the bonus pays at the
    // full bet; without a paytable it shows 0.
    const int pay = paytable != nullptr ? paytable->CalculateWinnings(result, kFullBet, Paytable::PaytableType::Bonus) : 0;
    ShowBonusIndicator(std::to_string(pay));
  } else {
    SetShown(handIndicatorLabel, true);
    SetShown(bonusHandIndicatorObject.Get(), false);
    SetShown(bonusHandIndicatorLabel, false);
  }
}

void FendrixHandInterface::ShowFinalEvaluation(HandResultType result) {
  StandardSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  // The dealer has not counted this hand's evaluation yet, so it asks about this hand.
  if (bonusHandIndicatorObject && WinsTheWheel(result)) {
    // A plain win text of 400 reads "400 + spin" until the spin's amount is known.
    ShowBonusIndicator((winIndicatorLabel ? winIndicatorLabel->text : std::string()) + " + spin");
  } else {
    SetShown(handIndicatorLabel, true);
    SetShown(winIndicatorLabel, true);
  }
}

void FendrixHandInterface::replaceSpinText(int32_t amount) { replaceSpinText(std::to_string(amount)); }

void FendrixHandInterface::replaceSpinText(const std::string& text) {
  if (Engine::Text* label = bonusWinIndicatorLabel.Get()) {
    // Built afresh from the plain label, not from the bonus label's own text, so the word "spin"
    // is replaced: "400 + spin" becomes "400 + 250" for a spin of 250.
    label->text = (winIndicatorLabel ? winIndicatorLabel->text : std::string()) + " + " + text;
  }
}

void FendrixHandInterface::HideHandIndicator() {
  // Undoes ShowBonusIndicator, so that a bonus result does not stay in view.
  SetShown(bonusWinIndicatorLabel, false);
  SetShown(bonusHandIndicatorLabel, false);
  SetShown(bonusHandIndicatorObject.Get(), false);
  // The plain labels come back with the plain indicator, whichever showed last.
  SetShown(handIndicatorLabel, true);
  SetShown(winIndicatorLabel, true);
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
}

void FendrixHandInterface::SetCurrentBet(int bet) {
  // The message carries the bet as passed in, while the labels below show the bet with its bonus,
  // read back from the betting system.
  PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  BaseSetCurrentBet(bet);
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Hands past the number bet show 0: with three hands bet, indexes 0 to 2 show their bet and
  // index 3 shows "0".
  const bool played = dealer != nullptr && GetHandIndex() < dealer->GetHandsBet();
  const std::string shown = played ? std::to_string(getBet()) : "0";
  if (textGoldBet) textGoldBet->text = shown;
  if (textSilverBet) textSilverBet->text = shown;
}

void FendrixHandInterface::SetGold(bool gold) {
  // Without a silver indicator the gold one stays on even when gold is false, so the bet keeps a
  // background.
  if (goldBetIndicator) goldBetIndicator->SetEnabled(gold || !silverBetIndicator);
  if (silverBetIndicator) silverBetIndicator->SetEnabled(!gold);
}

}  // namespace Poker::Fendrix
