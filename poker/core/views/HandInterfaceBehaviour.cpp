/*
 * Drives what one hand shows: its card buttons, the faces laid over them, the held marks and the
 * labels for results and wins. Faces are made late: SetCardSprite records a card for a slot,
 * placing and hiding are noted on that record, and the face is fetched from Manager when a caller
 * needs it or when LateUpdate finds it waiting and not hidden. StartBase sizes the slot arrays to
 * cardButtons, which the card calls rely on. Bets switch the hand on or off, and results go to the
 * labels and, by hand index, to the win indicators.
 */
#include "poker/core/views/HandInterfaceBehaviour.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/HandResultInfo.h"

namespace Poker {

namespace {

using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The row rect found in the open face passes (one row: a pass lays the faces of one hand).
struct RowMemo {
  int depth = 0;
  bool valid = false;
  Engine::ObjectId row;
  Engine::Rect rect;
};
RowMemo rowMemo;

// Outside a pass the row is measured on each call. Inside one, the rect is reused while the row's
// id stays the same and another row replaces it, so a row must not change size during a pass or
// faces would be laid by the old rect. The assignment carries the depth over because the open
// passes still count on it.
Engine::Rect RowRect(const Engine::RectTransform& row) {
  if (rowMemo.depth == 0) return row.SyncedRect();
  const Engine::ObjectId id = row.gameObject()->id();
  if (!rowMemo.valid || rowMemo.row != id) rowMemo = {rowMemo.depth, true, id, row.SyncedRect()};
  return rowMemo.rect;
}

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}

// The display names by category value; the unnamed entries (Nothing among them) are empty.
constexpr std::array<std::string_view, 100> kCategoryNames = [] {
  // The index is the number of the category (SetHandIndicatorLabel casts it), so renumbering
  // HandResultType means moving the names too. Some texts occur twice, such as those of 0 and 87,
  // so a text does not identify a category.
  std::array<std::string_view, 100> names{};
  names[0] = "Royal Flush";
  names[1] = "Royal Flush no Deuces";
  names[2] = "4 Deuces Plus Ace";
  names[3] = "4 Deuces";
  names[4] = "Royal Flush w/ Deuces";
  names[5] = "5 Aces";
  names[6] = "5 3s to 5s";
  names[7] = "5 6s to Ks";
  names[8] = "5K w/ 1 Deuce";
  names[9] = "5 of a Kind";
  names[10] = "Straight Flush";
  names[11] = "4 Aces + BlackJack";
  names[12] = "4 2s,3s,4s + BlackJack";
  names[13] = "4 of a Kind + BlackJack";
  names[14] = "4 Aces or 4 Jacks";
  names[15] = "4 Aces w/ any 2,3,4";
  names[16] = "4 2s,3s,4s w/Ace 2,3,4";
  names[17] = "4 Aces";
  names[18] = "4 2s,3s,4s";
  names[19] = "4 5s thru Ks";
  names[20] = "4 Js,Qs,Ks";
  names[21] = "4 2s thru 10s";
  names[22] = "4K w/ no Deuces";
  names[23] = "4 of a kind";
  names[24] = "4 2s,3s,4s";
  names[25] = "4 5s thru Ks";
  names[26] = "4 of a Kind";
  names[27] = "Full House";
  names[28] = "Flush";
  names[29] = "Straight";
  names[30] = "3 of a Kind";
  names[31] = "2 Pair";
  names[32] = "Pair of Aces";
  names[33] = "Queens or Better";
  names[34] = "Jacks / 2 Pair";
  names[35] = "Jacks or Better";
  names[36] = "Pair of 5s Thru 10s";
  names[37] = "5 Deuces";
  names[38] = "Six Card Royal Flush";
  names[39] = "6 Card Natural Royal Flush";
  names[40] = "6 Card Royal Flush w/Deuces";
  names[41] = "Six Card Straight Flush";
  names[42] = "Four Deuces with a Pair";
  names[43] = "4 of a Kind with a Pair";
  names[44] = "Six of a Kind";
  names[45] = "Two 3 of a Kinds";
  names[46] = "Six Card Flush";
  names[47] = "Six Card Straight";
  names[48] = "3 Pair";
  names[55] = "Kings or Better";
  names[86] = "4 Aces w/ any 2,3,4";
  names[87] = "Royal Flush";
  names[92] = "4 5s thru 10s";
  names[98] = "5 2's, 3's, 4's";
  names[99] = "5 5's thru Ks'";
  return names;
}();

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void HandInterfaceBehaviour::Listen(bool add) {
  Wire<M::HideAllHeldIndicators>(add, {this, [this](const float& f) { HideAllHeldIndicators(f); }});
  Wire<M::UpdatePayTable>(add, {this, [this](const std::vector<int>& bets) { UpdatePayTable(bets); }});
}

// cardSprites, pendingFaces_ and CardButtonStates get one entry per button, so one slot number
// indexes them all; calling this again drops the face references and any waiting faces.
// StoreButtonStates comes last and replaces the default true by each existing button's real state;
// a null button keeps true.
void HandInterfaceBehaviour::StartBase() {
  OnStart();
  if (HasButtons()) {
    cardSprites.assign(cardButtons.size(), {});
    pendingFaces_.assign(cardButtons.size(), {});
    CardButtonStates.assign(cardButtons.size(), true);
    for (const Engine::Ref<Engine::GameObject>& mark : heldIndicators) {
      if (mark) mark->SetActive(false);
    }
    for (const Engine::Ref<Engine::Button>& button : cardButtons) {
      if (button) button->colors.pressedColor = Engine::Color::white();
    }
    StoreButtonStates();
  }
  HideHandIndicator();
  DestroyCollidersOnHandIndicator();
}

void HandInterfaceBehaviour::Update() {
  // Swiping over the cards counts only for hand 0 and only while the draw is awaited.
  if (GetHandIndex() != 0 || GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDraw) return;
  if (Swiping()) CheckCardRay();
}

// The index is read from the Hand component on first need and kept once it is 0 or more. With no
// Hand found it stays negative and the next call looks again.
int HandInterfaceBehaviour::GetHandIndex() {
  if (handIndex < 0 && gameObject() != nullptr) {
    if (const Hand* hand = gameObject()->GetComponent<Hand>()) handIndex = hand->HandIndex;
  }
  return handIndex;
}

void HandInterfaceBehaviour::GetSwipeZones() {
  swipeZones.clear();
  if (!HasButtons()) return;
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    // A missing button still adds a null zone, so that zone i stays the zone of slot i.
    swipeZones.emplace_back(button ? button->gameObject() : nullptr);
  }
}

void HandInterfaceBehaviour::Click(int slot) {
  if (Manager == nullptr) return;
  if (Hand* hand = Manager->GetHand(GetHandIndex())) hand->Click(slot);
}

// ---- buttons ---------------------------------------------------------------------------------------------------

Engine::Button* HandInterfaceBehaviour::ButtonAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(cardButtons.size())) return nullptr;
  return cardButtons[static_cast<size_t>(slot)].Get();
}

// Asking for a face that is still waiting makes it, even through the const getters GetCardSprite
// and GetCardSpriteTransform. Code that only wants to note something for a waiting face must test
// pendingFaces_ first, as SetFaceShown and MatchCardPositionAndScale do.
Engine::Image* HandInterfaceBehaviour::FaceAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(cardSprites.size())) return nullptr;
  if (static_cast<size_t>(slot) < pendingFaces_.size() && pendingFaces_[static_cast<size_t>(slot)].card) {
    // Making the face is not a change anyone asking for it could see: it is what they asked for.
    const_cast<HandInterfaceBehaviour*>(this)->MakePendingFace(slot);
  }
  return cardSprites[static_cast<size_t>(slot)].Get();
}

// Hiding a waiting face only sets a flag, so no object is made for it. Showing goes through
// FaceAt: a waiting face marked hidden is made, switched off by MakePendingFace and then switched
// on here.
void HandInterfaceBehaviour::SetFaceShown(int slot, bool shown) {
  if (!shown && slot >= 0 && static_cast<size_t>(slot) < pendingFaces_.size()) {
    if (PendingFace& pending = pendingFaces_[static_cast<size_t>(slot)]; pending.card) {
      pending.hidden = true;
      return;
    }
  }
  if (Engine::Image* face = FaceAt(slot)) face->gameObject()->SetActive(shown);
}

void HandInterfaceBehaviour::MakePendingFace(int slot) {
  PendingFace pending = pendingFaces_[static_cast<size_t>(slot)];
  // Cleared before the face is fetched, so a failed fetch leaves an empty slot instead of a new
  // try in each LateUpdate, and later FaceAt calls do not come back here.
  pendingFaces_[static_cast<size_t>(slot)] = {};
  if (static_cast<size_t>(slot) >= cardSprites.size()) return;
  Engine::GameObject* face = Manager != nullptr ? Manager->GetFrontSprite(*pending.card, GetHandIndex()) : nullptr;
  if (face == nullptr) return;
  Engine::Image* image = face->GetComponent<Engine::Image>();
  cardSprites[static_cast<size_t>(slot)] = image;
  if (image == nullptr) return;
  if (pending.placed) LayFace(*image, slot);
  if (pending.hidden) face->SetActive(false);
}

HandInterfaceBehaviour::FacePass::FacePass() { ++rowMemo.depth; }

HandInterfaceBehaviour::FacePass::~FacePass() {
  // Only the end of the outermost pass forgets the rect, so the next one measures the row again
  // and sees a move made in between. With two nested passes the depth goes 2, 1, 0 and the memo
  // survives the inner end.
  if (--rowMemo.depth == 0) rowMemo.valid = false;
}

void HandInterfaceBehaviour::LateUpdate() {
  const FacePass pass;
  for (size_t slot = 0; slot < pendingFaces_.size(); ++slot) {
    const PendingFace& pending = pendingFaces_[slot];
    // A hidden face goes on waiting; it is made when it is asked for, or not at all if
    // DestroyCardSprite drops it first.
    if (pending.card && !pending.hidden) MakePendingFace(static_cast<int>(slot));
  }
}

bool HandInterfaceBehaviour::AreBacksShowing() {
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (button && !button->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

void HandInterfaceBehaviour::ClearButtonStates() {
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (button) button->interactable = false;
  }
}

void HandInterfaceBehaviour::StoreButtonStates() {
  CardButtonStates.resize(cardButtons.size());
  for (size_t i = 0; i < cardButtons.size(); ++i) {
    if (cardButtons[i]) CardButtonStates[i] = cardButtons[i]->interactable;
  }
}

void HandInterfaceBehaviour::RestoreButtonStates() {
  for (size_t i = 0; i < cardButtons.size() && i < CardButtonStates.size(); ++i) {
    if (cardButtons[i]) cardButtons[i]->interactable = CardButtonStates[i];
  }
}

void HandInterfaceBehaviour::PauseMainScreen() {
  // Must precede the clearing, or the states saved for UnpauseMainScreen would all be false.
  StoreButtonStates();
  ClearButtonStates();
}

void HandInterfaceBehaviour::UnpauseMainScreen() { RestoreButtonStates(); }

Engine::GameObject* HandInterfaceBehaviour::GetCardButton(int slot) const {
  Engine::Button* button = ButtonAt(slot);
  return button != nullptr ? button->gameObject() : nullptr;
}

Engine::GameObject* HandInterfaceBehaviour::GetCardSpriteTransform(int slot) const {
  Engine::Image* face = FaceAt(slot);
  return face != nullptr ? face->gameObject() : nullptr;
}

Engine::Image* HandInterfaceBehaviour::GetCardSprite(int slot) const { return FaceAt(slot); }

// ---- cards -----------------------------------------------------------------------------------------------------

void HandInterfaceBehaviour::HideAllCards() {
  if (cardSprites.empty()) return;
  for (size_t slot = 0; slot < cardSprites.size(); ++slot) {
    SetFaceShown(static_cast<int>(slot), false);
    ShowCardButton(static_cast<int>(slot));
  }
}

void HandInterfaceBehaviour::ShowCardButton(int slot) {
  if (Engine::Button* button = ButtonAt(slot)) button->gameObject()->SetActive(true);
}

void HandInterfaceBehaviour::HideCardButton(int slot) {
  if (Engine::Button* button = ButtonAt(slot)) button->gameObject()->SetActive(false);
}

// Takes the held mark away with the face; HideCardSprite hides the face alone.
void HandInterfaceBehaviour::HideCard(int slot) {
  SetFaceShown(slot, false);
  if (HasHeldMarks()) HideHeldIndicators(slot);
}

void HandInterfaceBehaviour::ShowCard(int slot) { SetFaceShown(slot, true); }

// ToggleHold takes this flag as the slot's hold state, so the marks are state as well as display:
// hiding one by other means makes the next toggle a hold.
bool HandInterfaceBehaviour::IsHeldIndicatorShown(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(heldIndicators.size())) return false;
  const Engine::GameObject* mark = heldIndicators[static_cast<size_t>(slot)].Get();
  return mark != nullptr && mark->activeSelf();
}

void HandInterfaceBehaviour::ShowHeldIndicators(int slot) {
  if (!HasHeldMarks() || slot < 0 || slot >= static_cast<int>(heldIndicators.size())) return;
  if (Engine::GameObject* mark = heldIndicators[static_cast<size_t>(slot)].Get()) mark->SetActive(true);
}

void HandInterfaceBehaviour::HideHeldIndicators(int slot) {
  if (!HasHeldMarks() || slot < 0 || slot >= static_cast<int>(heldIndicators.size())) return;
  if (Engine::GameObject* mark = heldIndicators[static_cast<size_t>(slot)].Get()) mark->SetActive(false);
}

void HandInterfaceBehaviour::ShowAllHeldIndicators() {
  if (GetHandIndex() != 0) return;
  for (size_t slot = 0; slot < heldIndicators.size(); ++slot) ShowHeldIndicators(static_cast<int>(slot));
}

void HandInterfaceBehaviour::HideAllHeldIndicators(float) {
  if (!HasHeldMarks()) return;
  for (const Engine::Ref<Engine::GameObject>& mark : heldIndicators) {
    if (mark) mark->SetActive(false);
  }
}

// The slot's new record is neither placed nor hidden, so MatchCardPositionAndScale has to come
// after this call. Resetting cardSprites drops the reference only; a face that is to be handed
// back needs DestroyCardSprite beforehand.
void HandInterfaceBehaviour::SetCardSprite(int slot, const Card& card) {
  if (Manager == nullptr || slot < 0 || static_cast<size_t>(slot) >= cardSprites.size()) return;
  if (pendingFaces_.size() < cardSprites.size()) pendingFaces_.resize(cardSprites.size());
  // A face asked for before is made first: it is left where it was, as the slot takes the new one.
  if (pendingFaces_[static_cast<size_t>(slot)].card) MakePendingFace(slot);
  cardSprites[static_cast<size_t>(slot)].Reset();
  pendingFaces_[static_cast<size_t>(slot)] = PendingFace{card, false, false};
}

void HandInterfaceBehaviour::MatchCardPositionAndScale(int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < pendingFaces_.size()) {
    if (PendingFace& pending = pendingFaces_[static_cast<size_t>(slot)]; pending.card) {
      pending.placed = true;
      return;
    }
  }
  if (Engine::Image* face = FaceAt(slot)) LayFace(*face, slot);
}

void HandInterfaceBehaviour::LayFace(Engine::Image& face, int slot) {
  Engine::Button* button = ButtonAt(slot);
  if (button == nullptr) return;
  Engine::GameObject* buttonObject = button->gameObject();
  Engine::GameObject* faceObject = face.gameObject();
  faceObject->SetParent(buttonObject->parent(), false);
  Engine::RectTransform& faceRect = Engine::RectTransform::On(*faceObject);
  const Engine::RectTransform& buttonRect = Engine::RectTransform::On(*buttonObject);
  // The face and its button share a parent: one walk up to the root canvas serves the button's size and
  // anchored position and the face's placement (a hundred-hand round lays a thousand faces).
  const Engine::RectTransform* row = buttonRect.parentRect();
  const Engine::Rect rowRect = row != nullptr ? RowRect(*row) : Engine::Rect{};
  const Engine::Rect* rowRectPointer = row != nullptr ? &rowRect : nullptr;
  faceRect.anchorMin = buttonRect.anchorMin;
  faceRect.anchorMax = buttonRect.anchorMax;
  faceRect.pivot = buttonRect.pivot;
  faceRect.sizeDelta = buttonRect.RectInParent(rowRectPointer).size();
  // Same parent, anchors and pivot: the face's anchored position is the button's when their local positions
  // agree. A rect adopts a local position written since its last sync as its new anchored position.
  buttonRect.SyncWith(rowRectPointer);
  faceRect.SyncWith(rowRectPointer);
  faceObject->transform.localPosition.x = buttonObject->transform.localPosition.x;
  faceObject->transform.localPosition.y = buttonObject->transform.localPosition.y;
  faceRect.SyncWith(rowRectPointer);
  // One unit off the button in z, written after the sync: a button at z 0 gets its face at -1.
  faceObject->transform.localPosition.z = buttonObject->transform.localPosition.z - 1;
  faceObject->transform.localScale = buttonObject->transform.localScale;
  faceObject->SetSiblingIndex(buttonObject->GetSiblingIndex() + 1);
}

void HandInterfaceBehaviour::HideCardSprite(int slot) { SetFaceShown(slot, false); }

void HandInterfaceBehaviour::ShowCardSprite(int slot) { SetFaceShown(slot, true); }

void HandInterfaceBehaviour::DestroyCardSprite(int slot) {
  // A face never made is simply not made.
  if (slot >= 0 && static_cast<size_t>(slot) < pendingFaces_.size()) pendingFaces_[static_cast<size_t>(slot)] = {};
  // The record was emptied above, so FaceAt cannot make a waiting card just to return it.
  if (Engine::Image* face = FaceAt(slot)) {
    // The dealing view keeps it for the next card of its kind (hands replace their faces every round).
    if (Manager != nullptr) {
      Manager->ReturnFrontSprite(face->gameObject());
    } else {
      Engine::Destroy(face->gameObject());
    }
    // The face may be handed out again once returned, so this slot must let go of it.
    cardSprites[static_cast<size_t>(slot)].Reset();
  }
}

// ---- activity and bets -----------------------------------------------------------------------------------------

void HandInterfaceBehaviour::BaseDisable() {
  // Sent before the button test, so a hand without buttons is announced as well.
  PublicMessengerMessage<P::HandDeactivated>::Broadcast(GetHandIndex());
  if (!HasButtons()) return;
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (button) button->interactable = false;
  }
}

void HandInterfaceBehaviour::BaseEnable() {
  PublicMessengerMessage<P::HandActivated>::Broadcast(GetHandIndex());
  if (!HasButtons()) return;
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (button) button->interactable = true;
  }
}

// A rise enables the hand, a fall to 0 disables it and other falls change nothing: 0 to 5 enables,
// 5 to 3 leaves it, 3 to 0 disables. Bet is stored first, so Enable and Disable already find the
// new value. Setting 0 again calls Disable again.
void HandInterfaceBehaviour::BaseSetCurrentBet(int bet) {
  const int previous = Bet;
  Bet = bet;
  if (bet > previous) {
    Enable();
  } else if (bet == 0) {
    Disable();
  }
}

// Flips the mark and passes the change to Manager for the other hands. The result is the new
// state: true when the slot is now held.
bool HandInterfaceBehaviour::ToggleHold(int slot, const Card& card) {
  const bool shown = !IsHeldIndicatorShown(slot);
  if (shown) {
    ShowHeldIndicators(slot);
  } else {
    HideHeldIndicators(slot);
  }
  if (Manager != nullptr) {
    if (shown) {
      Manager->ShowOtherHands(slot, card);
    } else {
      Manager->HideOtherHands(slot);
    }
  }
  return shown;
}

// ---- evaluation displays ---------------------------------------------------------------------------------------

void HandInterfaceBehaviour::HideHandIndicator() {
  SetActive(handIndicatorObject, false);
  SetActive(dealHandIndicatorObject, false);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void HandInterfaceBehaviour::ShowHandIndicator() { SetActive(handIndicatorObject, true); }

// Only looks the name up; the callers write it to the label. A value outside 0 to 99 gives an
// empty text, as does an unnamed one such as 50.
std::string HandInterfaceBehaviour::SetHandIndicatorLabel(HandResultType result) {
  const int value = static_cast<int>(result);
  if (value < 0 || value >= static_cast<int>(kCategoryNames.size())) return {};
  return std::string(kCategoryNames[static_cast<size_t>(value)]);
}

void HandInterfaceBehaviour::BaseShowStandardEvaluation(HandResultType result) {
  if (!handIndicatorLabel) return;
  ShowHandIndicator();
  handIndicatorLabel->text = SetHandIndicatorLabel(result);
}

void HandInterfaceBehaviour::BaseShowProspectiveEvaluation(int amount) {
  if (!winIndicatorLabel) return;
  winIndicatorLabel->text = std::to_string(amount);
  winIndicatorLabel->gameObject()->SetActive(true);
  BettingSystem* bets = BettingSystem::GetInstance();
  // A deal bet on this hand picks the deal indicator and switches the other off. With no deal bet,
  // no betting system or no deal indicator, the usual one is shown.
  if (dealHandIndicatorObject && bets != nullptr && bets->GetCurrentDealBet(GetHandIndex()) > 0) {
    SetActive(dealHandIndicatorObject, true);
    SetActive(handIndicatorObject, false);
  } else {
    ShowHandIndicator();
  }
}

void HandInterfaceBehaviour::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // Winnings has to be stored before SetWinningIndicator, which reads the member and not its
  // argument. Without a betting system the bet is 0; winnings of 0 or less leave the label as it
  // was.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0) SetWinningIndicator(Winnings);
}

void HandInterfaceBehaviour::SetWinningIndicator(int) {
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(Winnings);
}

void HandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  Engine::Log::Warning("ShowWinnings ", GetHandIndex());
  BaseShowWinnings(result, amount);
}

void HandInterfaceBehaviour::BaseShowWinnings(HandResultType result, int amount) {
  SetActive(dealHandIndicatorObject, false);
  // Sent before the amount is tested, so a hand that won nothing still reports its result; below 1
  // the usual indicator and the texts are left alone.
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (amount < 1) return;
  ShowHandIndicator();
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(amount);
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
}

// Writes the texts only; unlike BaseShowWinnings it shows no indicator and sends no message.
void HandInterfaceBehaviour::SetWinningResult(int amount, HandResultType result) {
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(amount);
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
}

}  // namespace Poker
