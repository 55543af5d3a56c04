/*
 * Lets the player pick a hand card by card and, where enabled, a sixth card after it. Awake and
 * the login event decide whether the sixth card is offered. CardButtonClicked fills pickedCards in
 * order, then sixthPickedCard, and closes the screen once the hand is complete. The sixth card
 * does not travel with the others: it goes straight to the dealing system through SetGaffCardSix.
 */
#include "poker/games/pollandy/PollandyPickScreen.h"

#include <utility>

#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::API::UserAPI;
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void PollandyPickScreen::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  if (sixthCardOrvixOnly) {
    // Covers a user who is already logged in when the screen wakes; later logins arrive through
    // the event added in OnEnable.
    OnLogin();
  } else {
    sixthCardEnabled = true;
  }
}

void PollandyPickScreen::OnEnable() {
  UpdatedPickScreenInterfaceBehaviour::OnEnable();
  if (sixthCardOrvixOnly) login_ = UserAPI::onLogin.Add([this] { OnLogin(); });
}

void PollandyPickScreen::OnDisable() {
  UpdatedPickScreenInterfaceBehaviour::OnDisable();
  // The handle is emptied as it is taken, so the same subscription is not removed twice.
  UserAPI::onLogin.Remove(std::exchange(login_, {}));
}

void PollandyPickScreen::OnLogin() {
  const std::optional<Common::Core::API::UserDetailsResponse>& user = UserAPI::ServerUserRecord();
  // No user record counts the same as a user who is not Orvix: the sixth card is off.
  if (user && user->IsOrvix()) {
    EnableSixthCard();
  } else {
    DisableSixthCard();
  }
}

void PollandyPickScreen::PlaceRow(float x) {
  Engine::GameObject* row = sixthHandCard ? sixthHandCard->gameObject()->parent() : nullptr;
  if (row == nullptr) return;
  // Only x changes with the sixth card, so the row sits right for its number of cards; y is kept
  // and z is set to 0.
  row->transform.localPosition = {x, row->transform.localPosition.y, 0};
}

void PollandyPickScreen::EnableSixthCard() {
  sixthCardEnabled = true;
  if (sixthHandCard) sixthHandCard->gameObject()->SetActive(true);
  PlaceRow(handPositionX_Sixth);
}

void PollandyPickScreen::DisableSixthCard() {
  sixthCardEnabled = false;
  if (sixthHandCard) sixthHandCard->gameObject()->SetActive(false);
  PlaceRow(handPositionX_NoSixth);
}

void PollandyPickScreen::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  // Set again after the base has opened, so the sixth card's visibility matches the switch.
  if (sixthCardOrvixOnly && sixthHandCard) sixthHandCard->gameObject()->SetActive(sixthCardEnabled);
}

// Returns true only for the click that completes the hand. A null button, a card already picked,
// or a further card with the sixth disabled is refused before anything changes.
bool PollandyPickScreen::CardButtonClicked(NativeCardButtonBehaviour* button) {
  if (button == nullptr) return false;
  for (int i = 0; i < iCardIndex && i < static_cast<int>(pickedCards.size()); ++i) {
    if (pickedCards[static_cast<size_t>(i)].Get() == button) return false;
  }
  if (sixthPickedCard.Get() == button) return false;
  if (iCardIndex >= kHandCards && !sixthCardEnabled) return false;
  Engine::Image* picture = button->GetImage();
  // The picked card turns fully transparent and cannot be clicked; ClearButtonClicked undoes both
  // for the sixth card.
  if (picture != nullptr) picture->color = Engine::Color(1, 1, 1, 0);
  if (Engine::Button* b = button->GetButton()) b->interactable = false;
  if (iCardIndex < kHandCards) {
    if (iCardIndex < static_cast<int>(handCards.size()) && handCards[static_cast<size_t>(iCardIndex)] && picture != nullptr) {
      handCards[static_cast<size_t>(iCardIndex)]->sprite = picture->sprite;
    }
    pickedCards[static_cast<size_t>(iCardIndex)] = button;
    ++iCardIndex;
  } else {
    if (sixthHandCard && picture != nullptr) sixthHandCard->sprite = picture->sprite;
    sixthPickedCard = button;
    if (auto* dealer = dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance())) {
      dealer->SetGaffCardSix(GetPickedCard(button));
    }
  }
  RoundServices::Get().PlayButtonClick();
  // The sixth card can only be set once kHandCards are picked, so its presence alone proves a full
  // hand. Without it the last of the kHandCards completes the hand.
  const bool complete = sixthCardEnabled ? static_cast<bool>(sixthPickedCard) : iCardIndex >= kHandCards;
  if (!complete) return false;
  SetProspectiveHand(kHandCards);
  // The count leaves out the sixth card even when one was picked.
  iNumCardsPicked = kHandCards;
  bCardsPicked = true;
  PublicMessengerMessage<P::CardsGaffed>::Broadcast(true);
  Close(0);
  return true;
}

void PollandyPickScreen::ClearButtonClicked(bool playAudio) {
  // The sixth pick is kept apart from pickedCards, so its button and slot are restored here before
  // the base clears its own.
  if (sixthCardEnabled) {
    if (NativeCardButtonBehaviour* button = sixthPickedCard.Get()) {
      if (Engine::Image* image = button->GetImage()) image->color = Engine::Color::white();
      if (Engine::Button* b = button->GetButton()) b->interactable = true;
    }
    sixthPickedCard.Reset();
    if (sixthHandCard) {
      sixthHandCard->gameObject()->SetActive(true);
      sixthHandCard->SetSprite(backSprite);
    }
  }
  UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(playAudio);
}

}  // namespace Poker::Pollandy
