/*
 * Runs the visible side of a peek round: it shows the front card of hand 0's pack, flies cards
 * into hand 0's slots and holds the dealing system back until they land. InterceptGameState
 * follows the round and closes the gates, StartFlight and MoveFlights carry a card along its path,
 * and AnimationComplete lands it and opens the gate that was waiting. A flight's state is spread
 * over several arrays that share the slot as index. The static peekIndex is also read by
 * GastrelDealingSystem, to know where hand 0's draw must wait.
 */
#include "poker/games/gastrel/GastrelGameStateController.h"

#include "engine/anim/Spline.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelCardAnimate.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"
#include "poker/games/gastrel/GastrelHandInterface.h"
#include "poker/games/gastrel/GastrelPathRender.h"
#include "poker/games/gastrel/PeelAnimation.h"

namespace Poker::Gastrel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Being static, peekIndex is not cleared by making a new controller; the function registered here
// sets it back to 0.
const bool registered = Engine::Statics::Register([] { GastrelGameStateController::peekIndex = 0; });

Engine::Vector2 Flat(const Engine::Vector3& point) { return {point.x, point.y}; }
}  // namespace

int GastrelGameStateController::peekIndex = 0;

GastrelGameStateController* GastrelGameStateController::instance() {
  return dynamic_cast<GastrelGameStateController*>(GameStateController::GetInstance());
}

// ---- the state hook --------------------------------------------------------------------------------------------

bool GastrelGameStateController::IsPeekRound() const {
  BettingSystem* bets = bettingSystem ? bettingSystem.Get() : BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// Prepares the round for the coming state and answers false in every case. The values of
// currentState matter to AnimationComplete: 2 lets landings complete the deal, 4 lets the peek
// card release the draw. States 3 and 4 are set in peek rounds only, so in other rounds the value
// stays at 2 through the draw.
bool GastrelGameStateController::InterceptGameState(GameStateType NextState) {
  (void)registered;
  const bool peek = IsPeekRound();
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      cardDealCount = 0;
      currentState = 1;
      if (dealingSystem) SetGates(true, true);
      break;
    case GameStateType::Dealing:
      currentState = 2;
      ResetPeel();
      // Only the evaluation gate closes for the deal; the gate to the next hand closes later, in
      // GivePeekCardForDraw.
      if (peek && dealingSystem) dealingSystem->canProceedToEvaluate = false;
      break;
    case GameStateType::WaitingForDraw:
      if (peek) {
        currentState = 3;
        if (const std::optional<Card> top = TopOfHandZeroPack()) AnimatePeekCard(*top);
      }
      break;
    case GameStateType::Drawing:
      // This must come before GivePeekCardForDraw, which hands out the new card; the other way
      // round the new card would be cleared at once.
      if (dealingSystem) dealingSystem->ClearPeekCards();  // a card one hand did not take never reaches a later draw
      if (peek) {
        currentState = 4;
        ResetPeel();
        GivePeekCardForDraw(TopOfHandZeroPack());
      }
      break;
    default:
      break;
  }
  return false;
}

void GastrelGameStateController::SetGates(bool evaluate, bool nextHand) {
  if (!dealingSystem) return;
  dealingSystem->canProceedToEvaluate = evaluate;
  dealingSystem->canProceedToNextHand = nextHand;
}

// Reads the front card without removing it. The card shown while waiting for the draw and the one
// given out at the draw are therefore the same as long as the pack is not changed in between. The
// result is empty without a dealing system, hand or pack, or when the pack has no cards.
std::optional<Card> GastrelGameStateController::TopOfHandZeroPack() const {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  Pack* pack = hand0 != nullptr ? hand0->GetPack() : nullptr;
  if (pack == nullptr || pack->Cards.empty()) return std::nullopt;
  return pack->Cards.front();
}

void GastrelGameStateController::ResetPeel() {
  if (PeelAnimation* peel = peelAnimation.Get()) peel->Reset();
}

// Gives the hands the peek card and finds the slot where hand 0 will take it, which is its first
// drawable one: with slots 0, 2 and 3 held, peekIndex becomes 1.
void GastrelGameStateController::GivePeekCardForDraw(const std::optional<Card>& card) {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  if (hand0 == nullptr) return;
  heldCards = hand0->CountHeld();
  peekIndex = 0;
  cardDealCount = 0;
  // With all five cards held, or no card to give, nothing will fly to a peek slot, so the gate
  // must stay open or the draw would wait for a landing that never comes.
  if (heldCards >= 5 || !card) return;
  dealingSystem->SetPeekCard(*card);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (hand0->CanDraw(slot)) {
      peekIndex = slot;
      break;
    }
  }
  // Opened again by AnimationComplete when the card lands in peekIndex.
  dealingSystem->canProceedToNextHand = false;
}

void GastrelGameStateController::AnimatePeekCard(const Card& card) {
  PeelAnimation* peel = peelAnimation.Get();
  if (peel == nullptr) return;
  peel->SetCard(card);
  peel->Play();
}

// ---- the top award ---------------------------------------------------------------------------------------------

void GastrelGameStateController::HandTopAward(float) {
  if (IsPeekRound()) StartRoutine(DelayShowPeekCard());
}

// Shows the peel for half a second and then resets it, as a coroutine so that the game goes on
// meanwhile.
Engine::Routine GastrelGameStateController::DelayShowPeekCard() {
  if (const std::optional<Card> top = TopOfHandZeroPack()) AnimatePeekCard(*top);
  co_await Engine::Seconds(0.5f);
  ResetPeel();
}

// ---- flights ---------------------------------------------------------------------------------------------------

void GastrelGameStateController::AddAnimation(const Card& card, int slot) {
  if (GastrelGameStateController* controller = instance()) controller->StartFlight(card, slot);
}

void GastrelGameStateController::StartFlight(const Card& card, int slot) {
  if (slot < 0 || slot >= kSlots) return;
  const size_t s = static_cast<size_t>(slot);
  // A slot holds one flight at a time. The earlier card is destroyed without landing, so it does
  // not add to cardDealCount.
  if (GastrelCardAnimate* old = cardsAnimating[s].Get()) Engine::Destroy(old->gameObject());
  cardsAnimating[s] = {};
  Engine::GameObject* original = animatedCard.Get();
  GastrelPathRender* route = animationPath[s].Get();
  if (original == nullptr || route == nullptr || route->path.empty()) {
    // A scene without the flight's parts still lands the card, so the gates open.
    AnimationComplete(slot);
    return;
  }
  // The copy goes beside its template, in the flight layer over the hands.
  Engine::GameObject* copy = Engine::Instantiate(*original, original->parent());
  auto* flying = copy->GetComponent<GastrelCardAnimate>();
  // A copy without the flight component cannot be moved, so the slot is completed at once, just as
  // when the scene lacks a template or path.
  if (flying == nullptr) {
    Engine::Destroy(copy);
    AnimationComplete(slot);
    return;
  }
  Engine::GameObject* placeholder = flying->CardFront.Get();
  Engine::GameObject* face = dealingSystem ? dealingSystem->GetFrontSprite(card, 0) : nullptr;
  // Without a face the flight still runs with its back alone. With one, the face is centred, sized
  // to the copy and given the placeholder's scale, which is why the placeholder is destroyed only
  // afterwards.
  if (face != nullptr) {
    face->SetParent(copy, false);
    Engine::RectTransform& rect = Engine::RectTransform::On(*face);
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.SetAnchoredPosition({0, 0});
    rect.sizeDelta = Engine::RectTransform::On(*copy).size();
    face->transform.localScale = placeholder != nullptr ? placeholder->transform.localScale : Engine::Vector3{1, 1, 1};
    face->transform.localEulerAngles = {};
    face->SetActive(true);
    // The back stays over the face until the reveal point.
    if (Engine::Image* back = flying->CardBack.Get()) back->gameObject()->SetSiblingIndex(static_cast<int>(copy->children().size()) - 1);
  }
  if (placeholder != nullptr) Engine::Destroy(placeholder);
  // The flying card destroys whatever CardFront holds when it is destroyed itself, so storing the
  // face here ties its lifetime to the flight.
  flying->CardFront = face;
  copy->SetActive(true);
  Engine::RectTransform::On(*copy).SetAnchoredPosition(Flat(route->path.front()));
  cardsAnimating[s] = flying;
  animationPercent[s] = 0;
  revealPercent[s] = animationRevealCard[s];
  // Despite its name, animationSpeed is a duration: the same value divides the frame time in
  // MoveFlights, so the turn and the travel take equally long.
  Engine::Tweens::Rotate(copy, {0, 0, 0}, animationSpeed[s]);
}

void GastrelGameStateController::Update() { MoveFlights(Engine::Time::deltaTime()); }

// Moves each flight to its current point, then advances its progress from 0 towards 1. With an
// animationSpeed of 0.5 and frames of 0.25 seconds, each update adds 0.5 and the second one lands
// the card. A duration of zero or less adds 1 and lands in the first update, which also avoids a
// division by zero.
void GastrelGameStateController::MoveFlights(float deltaTime) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    GastrelCardAnimate* flying = cardsAnimating[s].Get();
    if (flying == nullptr) continue;
    const GastrelPathRender* route = animationPath[s].Get();
    if (route != nullptr) {
      Engine::RectTransform::On(*flying->gameObject())
          .SetAnchoredPosition(Flat(Engine::Spline::PointOnPath(route->path, std::min(animationPercent[s], 1.0f))));
    }
    animationPercent[s] += animationSpeed[s] > 0 ? deltaTime / animationSpeed[s] : 1.0f;
    // A negative reveal value keeps the back on until the card lands; a value of 0 uncovers the
    // face in the first update.
    if (revealPercent[s] >= 0 && revealPercent[s] <= animationPercent[s]) {
      if (Engine::Image* back = flying->CardBack.Get()) back->gameObject()->SetActive(false);
      revealPercent[s] = 0;
    }
    if (animationPercent[s] >= 1) AnimationComplete(slot);
  }
}

// Also called for a slot that has no flying card, in which case only the view and the counters
// change. The view shows the real card in the same call that destroys the flying one, so the slot
// is not left empty.
void GastrelGameStateController::LandCard(int slot) {
  const size_t s = static_cast<size_t>(slot);
  if (GastrelCardAnimate* flying = cardsAnimating[s].Get()) {
    if (const GastrelPathRender* route = animationPath[s].Get(); route != nullptr && !route->path.empty()) {
      Engine::RectTransform::On(*flying->gameObject()).SetAnchoredPosition(Flat(route->path.back()));
    }
    Engine::Destroy(flying->gameObject());
  }
  if (HandInterfaceBehaviour* view = HandZeroView()) {
    view->ShowCardButton(slot);
    view->ShowCardSprite(slot);
  }
  cardsAnimating[s] = {};
  animationPercent[s] = 1;
  ++cardDealCount;
}

// Shows the buttons of hand 0's slots behind the peek slot, and their sprites too when there is no
// time per card. It uses dealingSystem without a test, relying on AnimationComplete having made
// it.
void GastrelGameStateController::ShowSlotsAfter(int slot) {
  HandInterfaceBehaviour* view = HandZeroView();
  if (view == nullptr) return;
  const bool instant = dealingSystem->GetTimePerCard() == 0;
  for (int later = slot + 1; later < kSlots; ++later) {
    view->ShowCardButton(later);
    if (instant) view->ShowCardSprite(later);
  }
}

// Lands the card and opens the gate this landing satisfies. In the deal the evaluation gate needs
// five landings, counted from the reset at WaitingForDeal. In a peek draw only the landing in
// peekIndex counts, and other slots leave the gate closed.
void GastrelGameStateController::AnimationComplete(int slot) {
  if (slot < 0 || slot >= kSlots || !dealingSystem) return;
  LandCard(slot);
  if (currentState == 4 && slot == peekIndex) {
    if (auto* view = dynamic_cast<GastrelHandInterface*>(HandZeroView())) view->ShowPeekIndicator(slot);
    ShowSlotsAfter(slot);
    dealingSystem->canProceedToNextHand = true;
  }
  if (currentState == 2 && cardDealCount >= kSlots) dealingSystem->canProceedToEvaluate = true;
}

HandInterfaceBehaviour* GastrelGameStateController::HandZeroView() const {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  return hand0 != nullptr ? hand0->GetInterface() : nullptr;
}

// Removes flights without landing them, so no slot is shown, nothing is counted and the gates stay
// as they are.
void GastrelGameStateController::DestroyAllCards() {
  for (auto& flying : cardsAnimating) {
    if (GastrelCardAnimate* card = flying.Get()) Engine::Destroy(card->gameObject());
    flying = {};
  }
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void GastrelGameStateController::Start() {
  // This is null when the scene's dealing system is of another class; the gate and hand helpers
  // test for that and then do nothing.
  dealingSystem = GastrelDealingSystem::Instance();
  bettingSystem = BettingSystem::GetInstance();
  for (auto& flying : cardsAnimating) flying = {};
}

void GastrelGameStateController::ListenTopAward(bool add) {
  WirePublic<P::GastrelTopAward>(add, {this, [this](const float& f) { HandTopAward(f); }});
}

void GastrelGameStateController::OnEnable() {
  GameStateController::OnEnable();
  ListenTopAward(true);
}

void GastrelGameStateController::OnDisable() {
  // Undoes OnEnable in reverse order, with the base class last.
  ListenTopAward(false);
  GameStateController::OnDisable();
}

}  // namespace Poker::Gastrel
