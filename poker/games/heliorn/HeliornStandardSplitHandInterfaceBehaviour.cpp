/*
 * Keeps a hand's view in step with its cards when a hold is toggled, the bet changes or a card is
 * exchanged. A hold is read from the indicator on screen, then passed to the feature and to the
 * other hands. An exchange changes the hand and its pack first and redraws the slot afterwards.
 */
#include "poker/games/heliorn/HeliornStandardSplitHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/heliorn/HeliornHand.h"

namespace Poker::Heliorn {

namespace {
constexpr Engine::Color kLit{1, 1, 1, 1};
constexpr Engine::Color kDim{0.5f, 0.5f, 0.5f, 1};
}  // namespace

bool HeliornStandardSplitHandInterfaceBehaviour::ToggleHold(int slot, const Card& card) {
  // The indicator itself is the hold state here, so showing or hiding it elsewhere changes what
  // the next toggle does.
  const bool held = !IsHeldIndicatorShown(slot);
  if (held) {
    ShowHeldIndicators(slot);
  } else {
    HideHeldIndicators(slot);
  }
  // Slot 4 is the fifth card. Listeners hear of the change before the other hands are updated.
  if (slot == 4 && !OnHeliornHeld.Empty()) OnHeliornHeld.Raise(held);
  if (Manager != nullptr) {
    if (held) {
      Manager->ShowOtherHands(slot, card);
    } else {
      Manager->HideOtherHands(slot);
    }
  }
  return held;
}

void HeliornStandardSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  StandardSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  for (const auto& indicator : {goldBetIndicator, silverBetIndicator}) {
    if (indicator) indicator->color = bet >= 1 ? kLit : kDim;
  }
}

void HeliornStandardSplitHandInterfaceBehaviour::SetGold(bool gold) {
  // Without a silver indicator the gold one stays on even for gold = false, while bGold still
  // records the value asked for.
  if (goldBetIndicator) goldBetIndicator->SetEnabled(gold || !silverBetIndicator);
  if (silverBetIndicator) silverBetIndicator->SetEnabled(!gold);
  bGold = gold;
}

void HeliornStandardSplitHandInterfaceBehaviour::SwapCard(int slot, const Card& card) {
  auto* hand = gameObject()->GetComponent<Hand>();
  if (hand == nullptr) {
    Engine::Log::Error("Hand not found at index ", GetHandIndex());
    return;
  }
  auto* heliorn = dynamic_cast<HeliornHand*>(hand);
  Pack* pack = heliorn != nullptr ? heliorn->GetActivePack() : nullptr;
  // A hand that is not a HeliornHand leaves pack null, so it is refused here before any card has
  // changed.
  if (pack == nullptr || (hand->HandIndex == 0 && heliorn == nullptr)) {
    Engine::Log::Error("Pack not found at Hand ", hand->HandIndex);
    return;
  }
  std::optional<Card>& current = hand->Cards[static_cast<size_t>(slot)];
  // The new card is looked up before the old one goes back to the pack.
  Card next = pack->FindMatchingCard(card, false);
  if (current) {
    if (current->IsHeld()) {
      // The hold moves to the new card, so the old one returns to the pack unheld. The held
      // indicator is not touched and stays as it was.
      current->Unhold();
      next.Hold();
    }
    pack->ReplaceCard(*current);
  }
  current = next;
  SetCardSprite(slot, next);
  MatchCardPositionAndScale(slot);
  ShowCardSprite(slot);
}

}  // namespace Poker::Heliorn
