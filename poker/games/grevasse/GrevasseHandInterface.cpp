/*
 * Shows one card of a hand turning over, and passes the hand's results to the indicators and the
 * pays table. The turn methods animate the pictures and record in flipIndex and cardFlipped which
 * slot turned and which face counts. DestroyUnusedCardImages reads that record to settle which of
 * the two pictures stays in cardSprites, so it has to run after the last turn. Positions come from
 * the slot's card button, and the steps that need a missing button or scene object are passed
 * over.
 */
#include "poker/games/grevasse/GrevasseHandInterface.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/WinIndicators.h"

namespace Poker::Grevasse {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Moves the object across to x, keeping its own height, at depth 0.
void MoveToX(Engine::GameObject& object, float x) {
  object.transform.localPosition = {x, object.transform.localPosition.y, 0};
}
}  // namespace

// ---- the engine's steps ---------------------------------------------------------------------------------------

void GrevasseHandInterface::StartBase() {
  // Runs for each hand, not through ShowCardFold, whose hand 0 test would leave another hand's
  // fold as the scene set it.
  StandardSplitHandInterfaceBehaviour::StartBase();
  SetActive(cardFold, false);
  SetActive(cardGlow, false);
}

void GrevasseHandInterface::Update() {
  StandardSplitHandInterfaceBehaviour::Update();
  // The result and the bet chip stay over the cards, whose pictures come and go.
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetAsLastSibling();
  // Moved second, so where the two share a parent the chip ends in front of the result.
  if (goldBetIndicator) goldBetIndicator->gameObject()->SetAsLastSibling();
}

void GrevasseHandInterface::ShowStandardEvaluation(HandResultType result) {
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
  // A result of Nothing sends no message, so a row lit earlier stays lit until HideHandIndicator
  // clears it.
  if (result != HandResultType::Nothing) {
    PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(true);
    PublicMessengerMessage<P::SH_WinningRow>::Broadcast(result);
  }
  BaseShowStandardEvaluation(result);
}

void GrevasseHandInterface::ShowFinalEvaluation(HandResultType result) {
  // Where the layout has a badge it takes the result alone: the label is emptied and the base
  // display is not run, or the win would show twice.
  if (SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance()) {
    badge->ShowWinIndicator(result);
    if (handIndicatorLabel) handIndicatorLabel->text.clear();
    return;
  }
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
  BaseShowFinalEvaluation(result);
}

// Undoes what both evaluation methods show, whichever of the indicators was used. The two row
// messages go out even if no win was showing.
void GrevasseHandInterface::HideHandIndicator() {
  if (Manager::GetState() == GameStateType::WaitingForDraw) handIndicatorHidden = true;
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
  if (dealHandIndicatorObject) dealHandIndicatorObject->gameObject()->SetActive(false);
  if (handIndicatorLabel) handIndicatorLabel->text.clear();
  if (SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance()) badge->HideWinIndicator();
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
  PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  PublicMessengerMessage<P::SH_WinningRow>::Broadcast(HandResultType::Nothing);
}

void GrevasseHandInterface::ShowWinnings(HandResultType result, int amount) { BaseShowWinnings(result, amount); }

void GrevasseHandInterface::SetGold(bool gold) {
  // Kept because the evaluation methods read it later to decide whether the result can be pressed.
  bGold = gold;
  if (goldBetIndicator) goldBetIndicator->SetEnabled(true);
  if (silverBetIndicator) silverBetIndicator->SetEnabled(!gold);
}

// ---- the turning card ------------------------------------------------------------------------------------------

std::optional<float> GrevasseHandInterface::ButtonX(int slot) const {
  // An empty optional, not 0, stands for no button, since 0 is a valid x.
  Engine::GameObject* button = GetCardButton(slot);
  if (button == nullptr) return std::nullopt;
  return button->transform.localPosition.x;
}

void GrevasseHandInterface::SetFlipCard(int slot) {
  // Without a button the fold appears where it last stood.
  if (cardFold) {
    if (const auto x = ButtonX(slot)) MoveToX(*cardFold, *x);
  }
  ShowCardFold(true);
  ShowCardGlow(true, slot);
}

void GrevasseHandInterface::ShowCardFold(bool show) {
  if (IsMain()) SetActive(cardFold, show);
}

void GrevasseHandInterface::ShowCardGlow(bool show, int slot) {
  if (!IsMain() || !cardGlow) return;
  if (show) {
    if (Engine::GameObject* button = GetCardButton(slot)) {
      // Takes the button's whole position, while the fold and the mask take only its x.
      cardGlow->transform.localPosition = button->transform.localPosition;
      cardGlow->SetAsFirstSibling();  // behind the cards
    }
  }
  cardGlow->SetActive(show);
}

void GrevasseHandInterface::ShowFlipCard(int slot) {
  // Recorded even if the slot has no picture, because DestroyUnusedCardImages finds the slot
  // through it.
  flipIndex = slot;
  Engine::Image* picture = GetCardSprite(slot);
  // The mask moves before the picture joins it; moved afterwards, it would carry the picture
  // along.
  if (flipCardMask) {
    if (const auto x = ButtonX(slot)) MoveToX(*flipCardMask, *x);
  }
  if (picture != nullptr) {
    Engine::GameObject* object = picture->gameObject();
    if (flipCardMask) object->SetParent(flipCardMask.Get(), true);
    // A turn back still shrinking this picture would otherwise fight the new growth over the same
    // scale.
    Engine::Tweens::Kill(object);
    object->transform.localScale = {1, 0, 1};
    Engine::Tweens::Scale(object, Engine::Vector3{1, 1, 1}, kTurnSeconds);
  }
  // Set as the growth begins, so a draw pressed within that second already keeps the turned card.
  cardFlipped = true;
}

void GrevasseHandInterface::ShowUnflipCard(int slot) {
  // Unlike the growth, no starting height is set: a card turned back midway shrinks from the
  // height it has.
  if (Engine::Image* picture = GetCardSprite(slot)) {
    Engine::Tweens::Kill(picture->gameObject());
    Engine::Tweens::Scale(picture->gameObject(), Engine::Vector3{1, 0, 1}, kTurnSeconds);
  }
  cardFlipped = false;
}

void GrevasseHandInterface::LetGo(Engine::Image* picture) {
  if (picture == nullptr) return;
  Engine::GameObject* object = picture->gameObject();
  // The tween goes first, or it would keep scaling a picture that may already be serving another
  // card.
  Engine::Tweens::Kill(object);
  // The dealing view hands parked pictures out again for later cards: they must come back whole.
  object->transform.localScale = {1, 1, 1};
  if (Manager) {
    Manager->ReturnFrontSprite(object);
  } else {
    Engine::Destroy(object);
  }
}

void GrevasseHandInterface::DestroyUnusedCardImages() {
  if (!IsMain()) return;
  // A negative index becomes a huge size_t, so the bounds checks below reject it too.
  const size_t slot = static_cast<size_t>(flipIndex);
  // Example: with flipIndex 2 and cardFlipped true, the dealt picture is let go, the turned one is
  // set to full height and cardSprites[2] points at it. With cardFlipped false the turned one goes
  // and cardSprites[2] gets the dealt one.
  if (cardFlipped && unflippedCardSprite) {
    LetGo(unflippedCardSprite.Get());
    if (Engine::Image* turned = flippedCardSprite.Get()) {
      // The growth may still be running; killing it alone could leave the card at part height.
      Engine::Tweens::Kill(turned->gameObject());
      turned->gameObject()->transform.localScale = {1, 1, 1};
      // Takes the picture out of the mask, which the next turn moves to another slot.
      if (Engine::GameObject* button = GetCardButton(flipIndex)) turned->gameObject()->SetParent(button->parent(), true);
      if (slot < cardSprites.size()) cardSprites[slot] = turned;
    }
  } else if (!cardFlipped && flippedCardSprite) {
    LetGo(flippedCardSprite.Get());
    if (slot < cardSprites.size()) cardSprites[slot] = unflippedCardSprite;
  }
  // A picture handed back may come out again as another card's: this round's two are forgotten either way.
  unflippedCardSprite.Reset();
  flippedCardSprite.Reset();
}

}  // namespace Poker::Grevasse
