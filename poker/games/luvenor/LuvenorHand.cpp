/*
 * Deals and draws a hand's cards, with one flag per hand deciding when a turbo sound is heard.
 * Draw sends a replaceable slot through Deal and a kept one only to the sound check. Whether a
 * draw is jammed is read from the play screen; dealt royals and win sounds go through the shared
 * dealer. Slots must come in order from 0, because slot 0 resets the flag.
 */
#include "poker/games/luvenor/LuvenorHand.h"

#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/luvenor/LuvenorAudioManager.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"

namespace Poker::Luvenor {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

bool Luvenor_Hand::isJammingDraw() const {
  Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance();
  return screen != nullptr && screen->isJamming();
}

Card Luvenor_Hand::Deal(int slot, bool instant, bool draw) {
  // The sound check runs before ReturnSlot because on a draw it reads the held mark of the card
  // still in the slot.
  if (!isJammingDraw()) playDealCardSound(slot, instant, draw);
  ReturnSlot(slot, true);
  Card card = MyPack->Deal();
  Cards[static_cast<size_t>(slot)] = card;
  if (HandIndex == 0 && !draw) MessengerMessage<M::DealMiniCard>::Broadcast(card);
  CardTaken(slot, card, FaceStep::Place, draw);
  FaceCard(slot, card, FaceStep::Place);
  return card;
}

void Luvenor_Hand::Draw(int slot, bool instant) {
  if (CanDraw(slot)) {
    Deal(slot, instant, true);
  } else if (slot >= 0 && slot <= 4 && !isJammingDraw() && Manager::IsTurboSpeed()) {
    // A held card is not dealt, but a hand held whole still sounds once, at its last place.
    playDealCardSound(slot, instant, true);
  }
}

void Luvenor_Hand::playDealCardSound(int slot, bool, bool draw) {
  if (!Manager::IsTurboSpeed() && !isJammingDraw()) {
    RoundServices::Get().PlayDealCardSound();
    return;
  }
  // Reopens the flag the deal may have left set. On a turbo draw with slots 0 and 1 held, both
  // pass silently, slot 2 sounds and sets the flag, and slots 3 and 4 return early.
  if (slot == 0) fastDealPlayed = false;
  if (!draw) {
    if (HandIndex == 0 && !fastDealPlayed) {
      fastDealPlayed = true;
      Vornic::VornicAudioManagerBehaviour::PlayFastDealSound();
    }
    return;
  }
  if (fastDealPlayed) return;
  const std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  const bool held = card.has_value() && card->IsHeld();
  if (!held || slot == 4) {
    Luvenor_AudioManager::PlayFastDrawSound();
    fastDealPlayed = true;
  }
}

void Luvenor_Hand::HandleDealtRoyal(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetRoyalFlushesDealt(true);
  PayDealtHand(result);
}

void Luvenor_Hand::PlayDealtWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayDealWinSound(0, result);
}

bool Luvenor_HandInterfaceBehaviour::ToggleHold(int slot, const Card& card) {
  // Outside a show this only sets a flag, which the start of the next show clears.
  if (Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance()) screen->jamTheAces();
  return StandardSplitHandInterfaceBehaviour::ToggleHold(slot, card);
}

}  // namespace Poker::Luvenor
