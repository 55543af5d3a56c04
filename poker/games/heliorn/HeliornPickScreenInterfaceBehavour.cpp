/*
 * Collects the cards picked for a forced deal and feeds them into the deal's card requests. Each
 * click fills a slot in pickedCards, ordinary cards from the front and the feature button in the
 * last slot, so the feature may be picked before, between or after the others. When the pick is
 * full, SetProspectiveHand turns the buttons into cards and the screen closes; PreDealCard later
 * puts those cards on the matching requests. heliornPicked_ ties the steps together, as it lowers
 * by one the number of ordinary cards that are needed and forced.
 */
#include "poker/games/heliorn/HeliornPickScreenInterfaceBehavour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/games/heliorn/HeliornScreens.h"

namespace Poker::Heliorn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

HeliornPickScreenInterfaceBehavour* HeliornPickScreenInterfaceBehavour::Instance() {
  // Null when there is no pick screen or it is of another kind.
  return dynamic_cast<HeliornPickScreenInterfaceBehavour*>(PickScreenInterfaceBehaviour::GetInstance());
}

void HeliornPickScreenInterfaceBehavour::ResetHeliorn() {
  // heliorn is set only while the feature is picked, so otherwise there is no button to restore
  // and just the flag is cleared.
  if (NativeCardButtonBehaviour* button = heliorn.Get()) {
    button->RestorePosition();
    if (Engine::Image* picture = button->GetImage()) picture->color = Engine::Color(1, 1, 1, 1);
    if (Engine::Button* b = button->GetButton()) b->interactable = true;
    if (!handCards.empty() && handCards.back()) handCards.back()->SetSprite(backSprite);
  }
  heliorn.Reset();
  heliornPicked_ = false;
}

void HeliornPickScreenInterfaceBehavour::Open(float ignored) {
  ResetHeliorn();
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  // Comes after the base's Open so that the joker's layout has the last word on the positions.
  SetJoker();
}

void HeliornPickScreenInterfaceBehavour::Reset(float ignored) {
  ResetHeliorn();
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
}

void HeliornPickScreenInterfaceBehavour::ClearButtonClicked() {
  ResetHeliorn();
  UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(true);
}

void HeliornPickScreenInterfaceBehavour::SetJoker() {
  if (!joker) return;
  joker->gameObject()->SetActive(true);
  if (clearButton) {
    Engine::Vector3& at = clearButton->gameObject()->transform.localPosition;
    // Only x moves to the place that makes room for the joker; the height is kept.
    at = {clearButtonPos_Joker, at.y, 0};
  }
  if (!handCards.empty() && handCards[0]) {
    if (Engine::GameObject* row = handCards[0]->gameObject()->parent()) {
      Engine::Vector3& at = row->transform.localPosition;
      at = {handPos_Joker, at.y, 0};
    }
  }
}

// Returns true only for the click that completes the pick; an accepted card before that gives
// false, just like a refused one.
bool HeliornPickScreenInterfaceBehavour::CardButtonClicked(NativeCardButtonBehaviour* button) {
  if (button == nullptr) return false;
  const int picked = GetCardButtonPickedIndex(button);
  // Only slots below iCardIndex count as picked ordinary cards; the feature in the last slot is
  // caught by its own flag.
  if (picked >= 0 && picked < iCardIndex) return false;
  const size_t slots = pickedCards.size();
  if (button == joker.Get()) {
    if (heliornPicked_ || slots == 0) return false;
    // The feature's picture takes the fifth slot; the button itself stays put, spent until it is put back.
    heliorn = button;
    button->StorePosition();
    Engine::Image* picture = button->GetImage();
    if (handCards.size() >= slots && handCards[slots - 1] && picture != nullptr) handCards[slots - 1]->sprite = picture->sprite;
    if (picture != nullptr) picture->color = Engine::Color(1, 1, 1, 0);
    if (Engine::Button* b = button->GetButton()) b->interactable = false;
    // iCardIndex is not advanced: it counts ordinary cards only, and the next one still goes to
    // the next free slot from the front.
    pickedCards[slots - 1] = button;
    heliornPicked_ = true;
    if (HeliornAudioManagerBehaviour* audio = HeliornAudioManagerBehaviour::Instance()) audio->HeliornPicked();
    Engine::Log::Info("Set Heliorn");
  } else {
    // With the feature picked the fifth slot is its: four cards complete the pick.
    if (iCardIndex >= static_cast<int>(slots) - (heliornPicked_ ? 1 : 0)) return false;
    Engine::Image* picture = button->GetImage();
    if (picture != nullptr) picture->color = Engine::Color(1, 1, 1, 0);
    if (Engine::Button* b = button->GetButton()) b->interactable = false;
    if (iCardIndex < static_cast<int>(handCards.size()) && handCards[static_cast<size_t>(iCardIndex)] && picture != nullptr) {
      handCards[static_cast<size_t>(iCardIndex)]->sprite = picture->sprite;
    }
    pickedCards[static_cast<size_t>(iCardIndex)] = button;
    ++iCardIndex;
  }
  Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  if (iCardIndex == kHandCards || (iCardIndex == 4 && heliornPicked_)) {
    SetProspectiveHand(iCardIndex);
    bCardsPicked = true;
    // Stays 5 with the feature as well; PreDealCard takes the feature's slot off again.
    iNumCardsPicked = 5;
    PublicMessengerMessage<P::CardsGaffed>::Broadcast(true);
    Close(0);
    return true;
  }
  return false;
}

void HeliornPickScreenInterfaceBehavour::SetProspectiveHand(int count) {
  Engine::Log::Info("Set prospective hand with ", count, " picked");
  // Starts from default cards, so a slot with no button, or with the joker, keeps a default Card
  // and the positions still match the deal's slots.
  SpecificCards.assign(static_cast<size_t>(std::max(count, 0)), Card());
  for (int i = 0; i < count && i < static_cast<int>(pickedCards.size()); ++i) {
    NativeCardButtonBehaviour* button = pickedCards[static_cast<size_t>(i)].Get();
    if (button == nullptr || button == joker.Get()) continue;
    SpecificCards[static_cast<size_t>(i)] = GetPickedCard(button);
  }
}

void HeliornPickScreenInterfaceBehavour::PreDealCard(const DealCardRequest& request) {
  // The request is const, so a card is set on a copy; the copy is sent on in every case, since the
  // deal needs it even when nothing is forced.
  DealCardRequest relayed = request;
  if (PicksReachDeal()) {
    Engine::Log::Info("PreDeal Cards ", TrueFalse(bCardsPicked), " HeliornPicked? ", TrueFalse(heliornPicked_));
    // Five picked with the feature gives 4: requests 0 to 3 get the picked cards and request 4
    // passes unchanged. A count of 0 with the feature gives -1, which forces no card.
    const int specific = iNumCardsPicked - (heliornPicked_ ? 1 : 0);
    if (request.Card >= 0 && request.Card < specific && request.Card < static_cast<int>(SpecificCards.size())) {
      relayed.SetSpecificCard(SpecificCards[static_cast<size_t>(request.Card)]);
    }
  }
  MessengerMessage<M::DealCard>::Broadcast(relayed);
}

}  // namespace Poker::Heliorn
