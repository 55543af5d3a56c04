/*
 * Moves cards for a hand that is never evaluated, sending each old card back through the base
 * hand's ReturnSlot.
 */
#include "poker/core/dealing/DummyHand.h"

#include "engine/core/Log.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

void DummyHand::ReplaceAllCardsAndShuffle() {
  if (!CardsInitialized) {
    Engine::Log::Info("Cards are null");
    return;
  }
  for (int slot = 0; slot < 5; ++slot) ReturnSlot(slot, true);
  if (MyPack) MyPack->Shuffle();
}

void DummyHand::SilentDeal(int slot, const Card& card, bool instant) {
  (void)instant;
  ReturnSlot(slot, true);
  // The slot's old card is back in the pack by now, so it too can be found when the same card is
  // wanted again.
  Card copy = MyPack->FindMatchingCard(card, false);
  Cards[static_cast<size_t>(slot)] = copy;
  if (HandInterfaceBehaviour* view = GetInterface()) {
    view->SetCardSprite(slot, copy);
    view->MatchCardPositionAndScale(slot);
    view->HideCardSprite(slot);
  }
}

Card DummyHand::DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  if (!skipSound) RoundServices::Get().PlayDealCardSound();
  Engine::Log::Info("Hand ", HandIndex, " Deal Specific: ", slot, " Card = ", card.ToString());
  // The last argument is true because the sound was already handled above; the base form would
  // otherwise play its own as well.
  return Hand::DealSpecific(slot, card, instant, draw, true);
}

}  // namespace Poker
