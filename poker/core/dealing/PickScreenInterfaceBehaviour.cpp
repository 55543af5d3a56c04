/*
 * Lets a tester choose the cards of the next deal and feeds them into it. A tap goes through
 * CardButtonClicked to RecordPick, which lists the button in pickedCards; the fifth pick, or
 * Return to Game, turns that list into SpecificCards through TakePicks. PreDealCard then stands
 * between the deal request and the deal and attaches the picks to the requests it passes on.
 * pickedCards belongs to one opening of the screen, while SpecificCards, bCardsPicked and
 * iNumCardsPicked outlive it. Two layouts share this path: one moves the tapped button onto the
 * hand slot, the other leaves it in place and copies its picture.
 */
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/App.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void SetInteractable(NativeCardButtonBehaviour* button, bool on) {
  if (Engine::Button* b = button != nullptr ? button->GetButton() : nullptr) b->interactable = on;
}

bool IsDeucesGame(const Paytable* paytable) {
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}
}  // namespace

PickScreenInterfaceBehaviour* PickScreenInterfaceBehaviour::GetInstance() {
  return Engine::InstanceSlot<PickScreenInterfaceBehaviour>::Get();
}

void PickScreenInterfaceBehaviour::Awake() { Engine::InstanceSlot<PickScreenInterfaceBehaviour>::Set(this); }

void PickScreenInterfaceBehaviour::OnDestroy() { Engine::InstanceSlot<PickScreenInterfaceBehaviour>::Release(this); }

void PickScreenInterfaceBehaviour::Listen(bool add) {
  Wire<M::OpenPickScreen>(add, {this, [this](const float& f) { Open(f); }});
  Wire<M::ClosePickScreen>(add, {this, [this](const float& f) { Close(f); }});
  Wire<M::ResetPickedCards>(add, {this, [this](const float& f) { Reset(f); }});
  Wire<M::PreDealCard>(add, {this, [this](const DealCardRequest& r) { PreDealCard(r); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  // Answers with SpecificCards as they stand, without looking at bCardsPicked or the count.
  WirePublic<P::RequestGaffedCards>(add, {this, [this](const bool&) {
                                            PublicMessengerMessage<P::BroadcastGaffedCards>::Broadcast(SpecificCards);
                                          }});
}

void PickScreenInterfaceBehaviour::Start() {
  // One empty entry per hand slot. RecordPick writes by index into this list and does not grow it,
  // so it has to be sized before the first pick.
  pickedCards.assign(handCards.size(), {});
  // Any value of -1 or below closes without clearing, so starting up makes no click sound.
  Close(-2);
  if (pickScreenPanel) {
    // The engine has no sorting layers: the pop-ups' layer "MiscScreens" is a sorting order above the table.
    if (Engine::Canvas* canvas = pickScreenPanel->GetComponent<Engine::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = kMiscScreensSortingOrder;
    }
  }
  gameObject()->transform.localPosition.z += 100;
}

void PickScreenInterfaceBehaviour::Update() {
  // Runs once, on the first Update. SetupCardsNative sets the flag, so a layout with its own
  // version must set it too, or the button listeners would be added again on each frame.
  if (!bButtonsConfigured) {
    ConfigureButtons();
    OnStart();
  }
  if (bOpenState) UpdateSwipes();
}

void PickScreenInterfaceBehaviour::ConfigureButtons() {
  if (clearButton) clearButton->onClick.AddListener([this] { ClearButtonClicked(); });
  if (returnToGameButton) returnToGameButton->onClick.AddListener([this] { ReturnToGameButtonClicked(); });
  SetupCardsNative();
}

std::vector<NativeCardButtonBehaviour*> PickScreenInterfaceBehaviour::AllCardButtons() const {
  std::vector<NativeCardButtonBehaviour*> all;
  for (const auto* row : {&clubs, &diamonds, &hearts, &spades}) {
    // Missing buttons stay in the list as null, so that an index keeps meaning suit * 13 + place:
    // 28 is 2 * 13 + 2, the Four of Hearts.
    for (const Engine::Ref<NativeCardButtonBehaviour>& button : *row) all.push_back(button.Get());
  }
  return all;
}

void PickScreenInterfaceBehaviour::SetupCardsNative() {
  bButtonsConfigured = true;
  const auto rows = std::array{&clubs, &diamonds, &hearts, &spades};
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 13; ++i) {
      NativeCardButtonBehaviour* button = (*rows[static_cast<size_t>(r)])[static_cast<size_t>(i)].Get();
      if (button == nullptr) continue;
      button->SetCardPosition(i);
      button->SetCardSuit(static_cast<Card::Suit>(r));
      Engine::GameObject* object = button->gameObject();
      Engine::Vector3 at = object->position();
      // Spreads the cards from where they stand: the Four of Diamonds (r = 1, i = 2) moves 140
      // right, 20 up and 20 down in z. The offset adds to the current position, so a second run
      // would spread them further.
      object->SetPosition({at.x + 70.0f * i, at.y + 10.0f * (r + 1), at.z - 10.0f * i});
      if (!handCards.empty() && handCards[0]) object->transform.localScale = handCards[0]->gameObject()->transform.localScale;
      // Stored after the move and the scaling, because RestorePosition must bring a picked card
      // back to its spread place.
      button->StorePosition();
    }
  }
  if (joker && joker->gameObject()->activeInHierarchy()) joker->StorePosition();
}

void PickScreenInterfaceBehaviour::GetSwipeZones() {
  swipeZones.clear();
  for (NativeCardButtonBehaviour* button : AllCardButtons()) {
    // A missing button still takes up a zone, which keeps the zones in step with the indexes Click
    // takes: 0 to 51 for the suits, then the joker at 52.
    swipeZones.emplace_back(button != nullptr ? button->gameObject() : nullptr);
  }
  if (joker && joker->gameObject()->activeInHierarchy()) swipeZones.emplace_back(joker->gameObject());
}

void PickScreenInterfaceBehaviour::Click(int index) {
  if (index >= 52) {
    if (joker) CardButtonClicked(joker.Get());
    return;
  }
  const std::vector<NativeCardButtonBehaviour*> all = AllCardButtons();
  // A negative index is ignored here; 52 and above has already gone to the joker.
  if (index >= 0 && all[static_cast<size_t>(index)] != nullptr) CardButtonClicked(all[static_cast<size_t>(index)]);
}

// ---- the deal relay --------------------------------------------------------------------------------------------

void PickScreenInterfaceBehaviour::PreDealCard(const DealCardRequest& request) {
  DealCardRequest relayed = request;
  // A request gets a pick only if its index lies below the number picked: with three picks,
  // requests 0 to 2 carry them and 3 and 4 pass unchanged. The count is checked besides the size
  // because Reset sets it to 0 and leaves SpecificCards filled.
  if (PicksReachDeal() && request.Card >= 0 && request.Card < static_cast<int>(SpecificCards.size()) &&
      request.Card < iNumCardsPicked) {
    relayed.SetSpecificCard(SpecificCards[static_cast<size_t>(request.Card)]);
  }
  // Sent with or without a pick, since this relay is what turns PreDealCard into DealCard.
  MessengerMessage<M::DealCard>::Broadcast(relayed);
}

bool PickScreenInterfaceBehaviour::PicksReachDeal() const {
  return bCardsPicked && PicksReachRound();
}

// Forced cards are a developer's test tool: a round the shell tracks in the full app counts as the player's own
// (it is posted), so none of them reach it, whatever was picked before the play mode changed.
bool PickScreenInterfaceBehaviour::PicksReachRound() {
  RoundServices& services = RoundServices::Get();
  // Picks are held back only when all three conditions meet. Without a game UI controller, with
  // play not tracked, or where GaffChecker permits it, they go through.
  return !(services.HasGameUIController() && services.IsTrackingPlay() && !Common::Core::GaffChecker::CanGaff());
}

void PickScreenInterfaceBehaviour::Reset(float) {
  bCardsPicked = false;
  iNumCardsPicked = 0;
}

void PickScreenInterfaceBehaviour::SetPickedCards(const std::vector<Card>& cards) {
  // Replaces the picks without going through the buttons. An empty list still sets the flag, but
  // with a count of 0 no deal request receives a card.
  SpecificCards = cards;
  bCardsPicked = true;
  iNumCardsPicked = static_cast<int>(cards.size());
  PublicMessengerMessage<P::CardsGaffed>::Broadcast(bCardsPicked);
}

// ---- opening, picking, closing ---------------------------------------------------------------------------------

void PickScreenInterfaceBehaviour::Open(float) {
  if (joker && joker->gameObject()->activeSelf()) SetJoker();
  // Silently undoes the last opening's taps. Cards already taken into SpecificCards stay in force
  // until they are replaced, reset or dropped by Return to Game.
  ClearButtonClicked(false);
  ClearSwipes();
  for (NativeCardButtonBehaviour* button : AllCardButtons()) {
    if (button != nullptr) button->RestorePosition();
  }
  if (pickScreenPanel) pickScreenPanel->SetActive(true);
  bOpenState = true;
}

void PickScreenInterfaceBehaviour::Close(float f) {
  if (!Common::Core::App::IsQV()) MessengerMessage<M::OrvixShowMenuBar>::Broadcast(true);
  MessengerMessage<M::PickScreenClosed>::Broadcast(0.0f);
  // The argument decides about clearing: the fifth pick passes 0 and clears with a click sound,
  // while Start (-2) and Return to Game (-1) skip it.
  if (f > -1) ClearButtonClicked(true);
  if (pickScreenPanel) pickScreenPanel->SetActive(false);
  bOpenState = false;
}

int PickScreenInterfaceBehaviour::GetCardButtonPickedIndex(const NativeCardButtonBehaviour* button) const {
  for (size_t i = 0; i < pickedCards.size(); ++i) {
    // Unfilled entries are null as well, so without the null check a null button would be found in
    // the first free place.
    if (pickedCards[i].Get() == button && button != nullptr) return static_cast<int>(i);
  }
  return -1;
}

// Returns true only when this pick completed the hand and closed the screen; a refused tap and an
// accepted earlier pick both give false.
bool PickScreenInterfaceBehaviour::CardButtonClicked(NativeCardButtonBehaviour* button) {
  if (button == nullptr || GetCardButtonPickedIndex(button) >= 0) return false;
  if (iCardIndex >= static_cast<int>(handCards.size())) return false;
  const Engine::Image* slot = handCards[static_cast<size_t>(iCardIndex)].Get();
  if (slot != nullptr) {
    // The button takes the slot's place in world coordinates, as the two have different parents,
    // and the slot is hidden beneath it until the next clear.
    button->gameObject()->SetPosition(slot->gameObject()->position());
    button->gameObject()->transform.localScale = slot->gameObject()->transform.localScale;
    slot->gameObject()->SetActive(false);
  }
  SetInteractable(button, false);
  return RecordPick(button);
}

bool PickScreenInterfaceBehaviour::RecordPick(NativeCardButtonBehaviour* button) {
  // The callers have checked iCardIndex against the list's size; nothing here does.
  pickedCards[static_cast<size_t>(iCardIndex)] = button;
  ++iCardIndex;
  RoundServices::Get().PlayButtonClick();
  if (iCardIndex < kHandCards) return false;
  // Must come before Close(0), which clears pickedCards; the other way round the hand would be
  // built from empty entries.
  TakePicks(kHandCards);
  Close(0);
  return true;
}

void PickScreenInterfaceBehaviour::TakePicks(int n) {
  SetProspectiveHand(n);
  bCardsPicked = true;
  iNumCardsPicked = n;
  PublicMessengerMessage<P::CardsGaffed>::Broadcast(true);
}

void PickScreenInterfaceBehaviour::SetProspectiveHand(int n) {
  SpecificCards.clear();
  // Keeps the picking order, so the first card tapped goes to deal request 0.
  for (int i = 0; i < n && i < static_cast<int>(pickedCards.size()); ++i) {
    SpecificCards.push_back(GetPickedCard(pickedCards[static_cast<size_t>(i)].Get()));
  }
}

Card PickScreenInterfaceBehaviour::GetPickedCard(NativeCardButtonBehaviour* button) {
  // Tested before place and suit are read: SetupCardsNative gives the joker neither, and its
  // defaults (0, Clubs) would read as the Two of Clubs.
  if (button != nullptr && button == joker.Get()) return Card(Card::Value::Joker, Card::Suit::Clubs);
  if (button == nullptr) return Card();
  const int position = button->GetCardPosition();
  // Place 0 becomes value 1, the Two, and place 11 the King; the Ace stands last in the row and is
  // mapped on its own.
  const Card::Value value = position >= 12 ? Card::Value::Ace : static_cast<Card::Value>(position + 1);
  return Card(value, button->GetCardSuit());
}

int PickScreenInterfaceBehaviour::PickedThisOpening() const {
  int n = 0;
  // Picks fill the list from the front, so this count is also the number of leading entries
  // TakePicks has to read.
  for (const Engine::Ref<NativeCardButtonBehaviour>& picked : pickedCards) n += picked ? 1 : 0;
  return n;
}

void PickScreenInterfaceBehaviour::ReturnToGameButtonClicked() {
  RoundServices::Get().PlayButtonClick();
  // Dropped first, so that returning with nothing picked also cancels an earlier set of picks and
  // the next deal runs unforced. With three picks TakePicks(3) sets it again.
  bCardsPicked = false;
  const int n = PickedThisOpening();
  if (n > 0) TakePicks(n);
  // Closes without clearing, which avoids a second click sound; the next Open puts the buttons
  // back.
  Close(-1);
}

void PickScreenInterfaceBehaviour::ClearButtonClicked(bool playSound) {
  if (playSound) RoundServices::Get().PlayButtonClick();
  for (Engine::Ref<NativeCardButtonBehaviour>& picked : pickedCards) {
    if (NativeCardButtonBehaviour* button = picked.Get()) {
      button->RestorePosition();
      SetInteractable(button, true);
    }
    picked.Reset();
  }
  for (const Engine::Ref<Engine::Image>& slot : handCards) {
    if (slot) slot->gameObject()->SetActive(true);
  }
  // The next tap fills the first slot again. The cards already taken for the deal are not touched
  // here.
  iCardIndex = 0;
}

// The royal flush in Clubs by place, 0 the Ten to 4 the Ace; an index outside that range also
// gives the Ten.
Card PickScreenInterfaceBehaviour::GetRFCard(int index) {
  switch (index) {
    case 1: return Card(Card::Value::Jack, Card::Suit::Clubs);
    case 2: return Card(Card::Value::Queen, Card::Suit::Clubs);
    case 3: return Card(Card::Value::King, Card::Suit::Clubs);
    case 4: return Card(Card::Value::Ace, Card::Suit::Clubs);
    default: return Card(Card::Value::Ten, Card::Suit::Clubs);
  }
}

void PickScreenInterfaceBehaviour::OnPaytableSet(Paytable* paytable) {
  const bool wild = IsDeucesGame(paytable);
  for (const auto* row : {&clubs, &diamonds, &hearts, &spades}) {
    // Place 0 of each row is the Two. The mark is written for other games too, so it goes away
    // when a deuces game is left.
    NativeCardButtonBehaviour* two = (*row)[0].Get();
    CardInterface* picture = two != nullptr ? two->gameObject()->GetComponent<CardInterface>() : nullptr;
    if (picture == nullptr) continue;
    picture->wild = wild;
    picture->InitialiseCard();
  }
}

void PickScreenInterfaceBehaviour::SetJoker() {
  if (!joker) return;
  const Paytable* active = GameStateManagerBehaviour::GetActivePaytable();
  const bool jokerGame =
      active != nullptr && active->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker;
  // With no active paytable the joker is hidden, as in games other than joker poker.
  joker->gameObject()->SetActive(jokerGame);
  if (!jokerGame) return;
  if (clearButton) {
    Engine::Vector3& at = clearButton->gameObject()->transform.localPosition;
    at = {clearButtonPos_Joker, at.y, 0};
  }
  if (!handCards.empty() && handCards[0]) {
    // Moves the slots' common parent, so the whole hand shifts at once and the slots keep their
    // spacing.
    if (Engine::GameObject* row = handCards[0]->gameObject()->parent()) {
      Engine::Vector3& at = row->transform.localPosition;
      at = {handPos_Joker, at.y, 0};
    }
  }
}

// ---- the layout that keeps the buttons in place ----------------------------------------------------------------

void UpdatedPickScreenInterfaceBehaviour::SetupCardsNative() {
  // Stores the buttons where the board placed them, without the spreading of the base layout;
  // place and suit are still set here because GetPickedCard reads them.
  bButtonsConfigured = true;
  const auto rows = std::array{&clubs, &diamonds, &hearts, &spades};
  for (int r = 0; r < 4; ++r) {
    if (NativeCardButtonBehaviour* first = (*rows[static_cast<size_t>(r)])[0].Get()) {
      if (Engine::GameObject* container = first->gameObject()->parent()) container->transform.localScale = {1, 1, 1};
    }
    for (int i = 0; i < 13; ++i) {
      NativeCardButtonBehaviour* button = (*rows[static_cast<size_t>(r)])[static_cast<size_t>(i)].Get();
      if (button == nullptr) continue;
      button->SetCardPosition(i);
      button->SetCardSuit(static_cast<Card::Suit>(r));
      button->StorePosition();
    }
  }
  if (joker && joker->gameObject()->activeInHierarchy()) joker->StorePosition();
}

void UpdatedPickScreenInterfaceBehaviour::Open(float) {
  if (joker && joker->gameObject()->activeSelf()) SetJoker();
  ClearButtonClicked(false);
  ClearSwipes();
  for (NativeCardButtonBehaviour* button : AllCardButtons()) {
    // A picked card is hidden by its alpha alone, so full white is enough to show it again.
    if (Engine::Image* image = button != nullptr ? button->GetImage() : nullptr) image->color = Engine::Color(1, 1, 1, 1);
  }
  if (pickScreenPanel) pickScreenPanel->SetActive(true);
  bOpenState = true;
}

bool UpdatedPickScreenInterfaceBehaviour::CardButtonClicked(NativeCardButtonBehaviour* button) {
  if (button == nullptr || GetCardButtonPickedIndex(button) >= 0) return false;
  // Bounded by the pick list, not by the slot images: a slot without an image does not refuse the
  // pick, it just shows nothing.
  if (iCardIndex >= static_cast<int>(pickedCards.size())) return false;
  Engine::Button* b = button->GetButton();
  Engine::Image* picture = button->GetImage();
  if (picture != nullptr) picture->color = Engine::Color(1, 1, 1, 0);
  // A transparent button could still be tapped, so it is switched off as well until the next
  // clear.
  if (b != nullptr) b->interactable = false;
  if (iCardIndex < static_cast<int>(handCards.size()) && handCards[static_cast<size_t>(iCardIndex)] && picture != nullptr) {
    // Just the sprite is copied, not the colour, so the slot shows the card although the button
    // has turned transparent.
    handCards[static_cast<size_t>(iCardIndex)]->sprite = picture->sprite;
  }
  return RecordPick(button);
}

void UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(bool playSound) {
  if (playSound) RoundServices::Get().PlayButtonClick();
  for (Engine::Ref<NativeCardButtonBehaviour>& picked : pickedCards) {
    if (NativeCardButtonBehaviour* button = picked.Get()) {
      if (Engine::Image* image = button->GetImage()) image->color = Engine::Color(1, 1, 1, 1);
      if (Engine::Button* b = button->GetButton()) b->interactable = true;
    }
    picked.Reset();
  }
  for (const Engine::Ref<Engine::Image>& slot : handCards) {
    // The slots stay active in this layout, so clearing means turning them back to the card back
    // rather than showing them again.
    if (slot) slot->SetSprite(backSprite);
  }
  iCardIndex = 0;
}

}  // namespace Poker
