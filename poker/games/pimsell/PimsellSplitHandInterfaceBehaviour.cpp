/*
 * Combines a hand's two bets into one chip figure and mirrors hand 0's holds onto the other hands.
 * The bet setters each store their own part and redraw the sum, so they may arrive in either
 * order. A hold works through the dealing system, which reaches the other hands; without one, only
 * this hand's held indicators change.
 */
#include "poker/games/pimsell/PimsellSplitHandInterfaceBehaviour.h"

#include <string>

#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Pimsell {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

void Show(const Engine::Ref<Engine::Button>& object, bool shown) {
  if (object) object->gameObject()->SetActive(shown);
}
void Show(const Engine::Ref<Engine::Text>& label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}
}  // namespace

void PimsellSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  DrawBet = bet;
  BaseSetCurrentBet(bet);
  UpdateText();
}

void PimsellSplitHandInterfaceBehaviour::SetCurrentBetOnDeal(int bet) {
  DealBet = bet;
  UpdateText();
}

// Both parts are kept because the bets arrive by separate calls: a draw bet of 3 followed by a
// deal bet of 2 shows "3" and then "5".
void PimsellSplitHandInterfaceBehaviour::UpdateText() {
  if (textGoldBet) textGoldBet->text = std::to_string(DealBet + DrawBet);
}

void PimsellSplitHandInterfaceBehaviour::ShowHandIndicator() {
  Show(winIndicatorLabel, true);
  Show(handIndicatorLabel, true);
  Show(handIndicatorObject, true);
  Show(dealHandIndicatorObject, false);
}

void PimsellSplitHandInterfaceBehaviour::HideHandIndicator() {
  Show(handIndicatorObject, false);
  Show(dealHandIndicatorObject, false);
  Show(winIndicatorLabel, false);
  Show(handIndicatorLabel, false);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

bool PimsellSplitHandInterfaceBehaviour::ToggleHold(int slot, const Card& card) {
  DealingSystem* dealer = Manager;
  if (dealer != nullptr) {
    for (const Engine::Ref<Hand>& ref : dealer->Hands) {
      if (Hand* hand = ref.Get(); hand != nullptr && hand->GetInterface() != nullptr) {
        hand->GetInterface()->HideHandIndicator();
      }
    }
  }
  // The indicator on screen is the hold state that gets flipped, so `held` is the state after the
  // toggle and also the answer.
  const bool held = !IsHeldIndicatorShown(slot);
  if (held) {
    ShowHeldIndicators(slot);
  } else {
    HideHeldIndicators(slot);
  }
  if (dealer == nullptr) return held;
  if (!held) {
    dealer->HideOtherHands(slot);
    return false;
  }
  // The first hold wipes the other hands' own dealt cards: from now on they show hand 0's holds only.
  Hand* hand0 = dealer->GetHand(0);
  // The toggled slot counts as held without asking hand 0's card, so its place on the other hands
  // is not hidden.
  for (int other = 0; other < 5; ++other) {
    const bool otherHeld = other == slot || (hand0 != nullptr && hand0->GetCard(other) && hand0->GetCard(other)->IsHeld());
    if (!otherHeld) dealer->HideOtherHands(other);
  }
  const int betHands = dealer->GetHandsBet();
  // Starts at 1 because hand 0 already has the card.
  for (int i = 1; i < betHands; ++i) {
    if (Hand* hand = dealer->GetHand(i)) hand->DealSpecific(slot, card, true, false, true);
  }
  dealer->ShowOtherHands(slot, card);
  return true;
}

}  // namespace Poker::Pimsell
