/*
 * Colours a hand's final result and blinks the hand when the panel highlights a result it did not
 * make. ShowFinalEvaluation stores a lit and a halved colour for each part, and DimHand later
 * switches between these pairs, so the evaluation has to come before a highlight. HighlightCards
 * restarts FlashHand, which flips currentState (true means dark) until StopFlashHand ends it.
 */
#include "poker/games/hobrenn/HobrennHandInterface.h"

#include "engine/ui/ReadableInk.h"
#include "engine/ui/Shadow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Poker::Hobrenn {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;

// Scene parts may be absent, so null is accepted and ignored.
void SetShown(Engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

int HobrennHandInterface::GetIndicatorIndex(R result) {
  return Games::Poker::Morvane::Morvane_WinIndicatorController::GetIndicatorIndex(result);
}

void HobrennHandInterface::Start() {
  MorvaneHandInterface::Start();
  SetShown(ResultWinText.Get(), false);
  SetShown(ResultWinTextBackground.Get(), false);
}

void HobrennHandInterface::Listen(bool add) {
  MorvaneHandInterface::Listen(add);
  WirePublic<P::HobrennHighlight>(add, {this, [this](const R& result) { HighlightCards(result); }});
}

void HobrennHandInterface::ShowFinalEvaluation(R result) {
  const Engine::Color color = GetResultColor(result);
  if (Engine::Image* picture = ResultSprite.Get()) {
    SetShown(picture, true);
    picture->color = color;
    resultSpriteOn = color;
    // Halving leaves alpha alone: (1, 0.6, 0.2, 1) becomes (0.5, 0.3, 0.1, 1).
    resultSpriteOff = Halved(color);
  }
  // A losing hand still gets its result picture coloured above, but no pay and no plate.
  if (result == R::Nothing) return;
  if (Engine::Text* text = ResultWinText.Get()) {
    // White or near black, whichever reads on the result's colour (white on the light plates was faint). Only
    // white keeps its dark edge: round dark type it blurred the figure into a blot that read by its outline alone.
    text->color = Engine::ReadableInk(color);
    if (auto* edge = text->GetComponent<Engine::Outline>()) edge->SetEnabled(text->color == Engine::Color::white());
    BettingSystem* bets = BettingSystem::GetInstance();
    const int hand = GetHandIndex();
    // Without a betting system the bet counts as 0.
    const int bet = bets != nullptr ? bets->GetCurrentBet(hand) : 0;
    text->text = std::to_string(GameStateManagerBehaviour::CollectWinnings(result, bet, hand, true, false));
    SetShown(text, true);
    resultWinTextOn = text->color;
    // Dimmed, the plate darkens by half: the pay takes the ink that reads on the darker plate.
    resultWinTextOff = Engine::ReadableInk(Halved(color));
  }
  if (Engine::Image* plate = ResultWinTextBackground.Get()) {
    plate->color = color;
    SetShown(plate, true);
    ResultWinTextBackgroundOn = color;
    ResultWinTextBackgroundOff = Halved(color);
  }
}

void HobrennHandInterface::HideHandIndicator() {
  SetShown(ResultSprite.Get(), false);
  SetShown(ResultWinText.Get(), false);
  SetShown(ResultWinTextBackground.Get(), false);
  // Without this the routine would go on recolouring the cards of a hand whose indicator is gone.
  StopFlashHand();
  Common::Core::PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void HobrennHandInterface::StopFlashHand() {
  StopRoutine(flashRoutine_);
  flashRoutine_ = {};
}

void HobrennHandInterface::HighlightCards(R result) {
  if (Manager == nullptr || result == R::RoyalFlush || result == R::RoyalFlush_NoWild) return;
  const int hand = GetHandIndex();
  if (hand == 0) return;
  StopFlashHand();
  // The blink may have been stopped in its dark half, so the hand is relit first; a hand that made
  // the result then simply stays lit.
  DimHand(false);
  const Hand* own = Manager->GetHand(hand);
  if (own != nullptr && own->Result != result) {
    currentState = false;
    flashRoutine_ = StartRoutine(FlashHand());
  }
}

// Never ends by itself. Each pass holds one state for timeToDisplay, so a full dark and lit cycle
// takes 4 seconds.
Engine::Routine HobrennHandInterface::FlashHand() {
  // A highlight starts it with currentState false: the first pass turns the hand dark.
  while (true) {
    currentState = !currentState;
    DimHand(currentState);
    co_await Engine::Seconds(timeToDisplay);
  }
}

// Changes colours only, never visibility, so parts hidden on a losing hand stay hidden.
void HobrennHandInterface::DimHand(bool dark) {
  for (const auto& card : cardSprites) {
    if (Engine::Image* picture = card.Get()) picture->color = dark ? kDarkCard : Engine::Color::white();
  }
  if (Engine::Text* text = ResultWinText.Get()) text->color = dark ? resultWinTextOff : resultWinTextOn;
  if (Engine::Image* picture = ResultSprite.Get()) picture->color = dark ? resultSpriteOff : resultSpriteOn;
  if (Engine::Image* plate = ResultWinTextBackground.Get()) {
    plate->color = dark ? ResultWinTextBackgroundOff : ResultWinTextBackgroundOn;
  }
}

}  // namespace Poker::Hobrenn
