/*
 * Steers cards into a hand by two routes. Draw leaves held slots alone, gives the first replaced
 * slot the waiting peek card through DealSpecific and sends the others to Deal. Both routes let
 * the engine's Hand place the card first; in a peek round hand 0 then blanks the slot on screen
 * and passes the card to the state controller, which flies it in.
 */
#include "poker/games/gastrel/GastrelHand.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/gastrel/GastrelAudioManager.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/GastrelHandInterface.h"

namespace Poker::Gastrel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// Without a dealing system the gate counts as open, so no slot stays hidden waiting for a landing.
bool NextHandGateOpen() {
  GastrelDealingSystem* dealer = GastrelDealingSystem::Instance();
  return dealer == nullptr || dealer->canProceedToNextHand;
}
}  // namespace

GastrelHandInterface* GastrelHand::peekInterface() { return dynamic_cast<GastrelHandInterface*>(GetInterface()); }

bool GastrelHand::IsPeekRound() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

void GastrelHand::HideSlot(int slot) {
  if (HandInterfaceBehaviour* view = GetInterface()) {
    view->HideCardSprite(slot);
    view->HideCardButton(slot);
  }
}

void GastrelHand::Draw(int slot, bool instant) {
  const std::optional<Card>& card = GetCard(slot);
  if (card && card->IsHeld()) return;
  // The peek card is copied out and cleared before it is dealt, so it serves one slot only. With
  // slots 0 and 2 held and the slots drawn in order, slot 1 takes it and slots 3 and 4 fall
  // through to Deal.
  if (card && nextPeekCard) {
    const Card peek = *nextPeekCard;
    nextPeekCard.reset();
    DealSpecific(slot, peek, instant, true, true);
    // Hand 0 gets no mark here, as its card is only now taking off.
    if (HandIndex != 0) {
      if (GastrelHandInterface* view = peekInterface()) view->ShowPeekIndicator(slot);
    }
    return;
  }
  Deal(slot, instant, true);
}

Card GastrelHand::DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  Card dealt = Hand::DealSpecific(slot, card, instant, draw, skipSound);
  if (HandIndex == 0 && IsPeekRound()) {
    HideSlot(slot);
    GastrelGameStateController::AddAnimation(dealt, slot);
  }
  return dealt;
}

Card GastrelHand::Deal(int slot, bool instant, bool draw) {
  Card dealt = Hand::Deal(slot, instant, draw);
  if (HandIndex == 0 && IsPeekRound()) AfterPeekDeal(slot, dealt, draw);
  return dealt;
}

void GastrelHand::AfterPeekDeal(int slot, const Card& card, bool draw) {
  if (!draw || nextPeekCard) {
    HideSlot(slot);
    GastrelGameStateController::AddAnimation(card, slot);
    return;
  }
  // A slot the draw reaches before the peek card has landed stays empty until the landing shows it.
  if (!NextHandGateOpen()) HideSlot(slot);
}

void GastrelHand::ReceiveEvaluation(HandResultType result) {
  // Sent ahead of the base call, so the award's listeners are told before the engine handles the
  // result.
  if (HandIndex == 0 && static_cast<int>(result) < 2) PublicMessengerMessage<P::GastrelTopAward>::Broadcast(0.0f);
  Hand::ReceiveEvaluation(result);
}

void GastrelHand::playDealCardSound(int slot, bool instant, bool draw) {
  if (draw || !IsPeekRound()) {
    Hand::playDealCardSound(slot, instant, draw);
    return;
  }
  if (HandIndex == 0 && slot == 0) GastrelAudioManager::PlayDealPeekActiveSound();
}

}  // namespace Poker::Gastrel
