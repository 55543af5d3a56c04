/*
 * Steers a peek round through its four states by the engine's state changes: the old card returns
 * to the packs, the deal flies in, the next card is taken out and tried, then it is held or burned
 * at the draw. Progress hangs on two gates on the dealing system, canProceedToEvaluate and
 * canProceedToNextHand, which are closed here when flights start and opened again by
 * AnimationComplete. currentState tells AnimationComplete which gate a landing card concerns, and
 * peekCard remembers what the packs lack until ReplacePeekCards restores it.
 */
#include "poker/games/gastrel/SuperGastrelGameStateController.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/gastrel/GastrelBetNag.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"
#include "poker/games/gastrel/GastrelHandInterface.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "poker/games/gastrel/SuperGastrelAudio.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelHand.h"

namespace Poker::SuperGastrel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}

SuperGastrelGameStateController* SuperGastrelGameStateController::Instance() {
  return dynamic_cast<SuperGastrelGameStateController*>(GameStateController::GetInstance());
}

SuperGastrelBurn* SuperGastrelGameStateController::Burn() const {
  // The control wired by the scene wins over the global instance; either may be absent, so callers
  // test the result for null.
  return burnController ? burnController.Get() : SuperGastrelBurn::Instance();
}

int SuperGastrelGameStateController::LastUnheldCard() const {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  // Scans down from the top slot: with slots 0, 3 and 4 held it returns 2. A missing hand also
  // gives 0.
  for (int slot = kSlots - 1; hand0 != nullptr && slot >= 0; --slot) {
    if (hand0->CanDraw(slot)) return slot;
  }
  return 0;
}

// ---- the state hook --------------------------------------------------------------------------------------------

bool SuperGastrelGameStateController::InterceptGameState(GameStateType NextState) {
  const bool peek = IsPeekRound();
  SuperGastrelBurn* burn = Burn();
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      // Must come before the next deal, since it reads peekCard to refill the packs and then
      // empties it.
      ReplacePeekCards();
      peekComboFound = false;
      cardDealCount = 0;
      currentState = 1;
      if (dealingSystem) SetGates(true, true);
      if (burn != nullptr) burn->topAwardDealt = false;
      break;
    case GameStateType::Dealing:
      if (burn != nullptr) burn->Hide();
      currentState = 2;
      ResetPeel();
      // Holds back evaluation until AnimationComplete has seen the dealt cards land; outside a
      // peek round the gate is left alone.
      if (peek && dealingSystem) dealingSystem->canProceedToEvaluate = false;
      break;
    case GameStateType::WaitingForDraw:
      if (peek) {
        currentState = 3;
        TakePeekCardOut();
      }
      break;
    case GameStateType::Drawing:
      currentState = 4;
      if (dealingSystem) dealingSystem->ClearPeekCards();
      if (peek) BeginDraw();
      break;
    default:
      break;
  }
  return false;
}

void SuperGastrelGameStateController::TakePeekCardOut() {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  const std::optional<Card> top = TopOfHandZeroPack();
  // With no hand or no card on top, peekCard stays empty, so the later draw gives out nothing and
  // ReplacePeekCards has nothing to restore.
  if (hand0 == nullptr || !top) return;
  peekCard = *top;
  hand0->GetPack()->RemoveCard(*top);
  for (int hand = 1; hand < dealingSystem->HandCount(); ++hand) {
    if (Pack* pack = dealingSystem->GetHand(hand)->GetPack()) pack->RemoveCard(*top);
  }
  SuperGastrelAudio::PlayCardAppears();
  AnimatePeekCard(*top);
  if (auto* super = dynamic_cast<SuperGastrelHand*>(hand0)) super->SetPeekCard(*top);
  if (SuperGastrelBurn* burn = Burn()) burn->EnableBurnButton();
}

void SuperGastrelGameStateController::BeginDraw() {
  Hand* hand0 = dealingSystem ? dealingSystem->GetHand(0) : nullptr;
  SuperGastrelBurn* burn = Burn();
  if (hand0 == nullptr || burn == nullptr) return;
  const bool royal = dealingSystem->GetRoyalFlushesDealt() || burn->topAwardDealt;
  // The player's choice counts only if hand 0 has a slot to fill and no royal flush has been paid.
  // Holding every slot therefore leads to the forced burn below, whatever the button shows.
  if (hand0->CountHeld() < kSlots && !royal) {
    burn->Draw();
    if (burn->BurnCard()) {
      // The gate closes before the replacements fly and reopens in AnimationComplete when the last
      // unheld slot lands.
      dealingSystem->canProceedToNextHand = false;
      peekIndex = 4;
      cardDealCount = 0;
    } else {
      ResetPeel();
      if (peekCard) {
        // Every hand takes the card as the peek game hands it out; their packs lack it, so each takes a copy.
        GivePeekCardForDraw(*peekCard);
      }
    }
    return;
  }
  // Nothing to draw to, or a royal already paid: the card burns.
  burn->SetBurnCard(true);
  // The burn choice is set before Draw, so the control already stands at burn when the draw
  // reaches it.
  burn->Draw();
  // No flight is waited for on this path, so the gate opens at once; left closed, it could stall a
  // round with no replacement card to land.
  dealingSystem->canProceedToNextHand = true;
  peekIndex = 4;
  cardDealCount = 0;
}

void SuperGastrelGameStateController::ReplacePeekCards() {
  if (peekCard && dealingSystem) {
    for (const Engine::Ref<Hand>& hand : dealingSystem->Hands) {
      Pack* pack = hand ? hand->GetPack() : nullptr;
      // Skipping a pack that already has the card keeps it from holding a duplicate.
      if (pack == nullptr || pack->ContainsMatchingCard(peekCard->GetValue(), peekCard->GetSuit())) continue;
      pack->AddCard(Card(peekCard->GetValue(), peekCard->GetSuit()));
      pack->Shuffle();
    }
  }
  // Emptied even when there is no dealing system, so a second call before the next peek card
  // changes nothing.
  peekCard.reset();
}

// ---- flights ---------------------------------------------------------------------------------------------------

void SuperGastrelGameStateController::AnimationComplete(int slot) {
  if (slot < 0 || slot >= kSlots || !dealingSystem) return;
  LandCard(slot);
  SuperGastrelBurn* burn = Burn();
  // A missing control counts as burning here, so the gate then waits for the last replacement
  // card.
  const bool burning = burn == nullptr || burn->BurnCard();
  // With the card held, only its own landing at peekIndex matters: the slots after it are shown
  // and the round moves on.
  if (currentState == 4 && !burning && slot == peekIndex) {
    if (auto* view = dynamic_cast<Gastrel::GastrelHandInterface*>(HandZeroView())) view->ShowPeekIndicator(slot);
    ShowSlotsAfter(slot);
    dealingSystem->canProceedToNextHand = true;
  }
  // If slots 0, 1 and 4 are held, cards land at 2 and 3 and the gate opens on slot 3. peekIndex is
  // 4 after a burn, so it matches only when the top slot is drawn to.
  if (currentState == 4 && burning) {
    if (slot == peekIndex) ShowSlotsAfter(slot);
    // Every replacement card flies in; the hands are evaluated once the last has landed.
    if (slot == LastUnheldCard()) dealingSystem->canProceedToNextHand = true;
  }
  if (currentState == 2 && cardDealCount >= kSlots) dealingSystem->canProceedToEvaluate = true;
}

// ---- the top award and the bet presses -------------------------------------------------------------------------

void SuperGastrelGameStateController::HandTopAward(float) {
  if (IsPeekRound()) StartRoutine(DelayShowPeekCard());
}

Engine::Routine SuperGastrelGameStateController::DelayShowPeekCard() {
  // Shows the card only; taking it from the packs and setting peekCard are left to
  // TakePeekCardOut.
  if (const std::optional<Card> top = TopOfHandZeroPack()) AnimatePeekCard(*top);
  co_await Engine::Seconds(0.5f);
}

void SuperGastrelGameStateController::OnBetPressed(bool) {
  if (SuperGastrelBurn* burn = Burn()) burn->Hide();
  if (Gastrel::PeelAnimation* peel = peelAnimation.Get()) {
    peel->ClearCards();
    peel->Reset();
  }
  if (Gastrel::GastrelBetNag* nag = betNag.Get()) nag->ShowNag();
}

void SuperGastrelGameStateController::ClearGame() {
  if (SuperGastrelBurn* burn = Burn()) burn->Hide();
}

void SuperGastrelGameStateController::ListenBets(bool add) {
  WirePublic<P::AnyBetButtonPressed>(add, {this, [this](const bool& pressed) { OnBetPressed(pressed); }});
}

void SuperGastrelGameStateController::OnEnable() {
  GastrelGameStateController::OnEnable();
  ListenBets(true);
}

// Undoes OnEnable in reverse, so bet presses stop arriving before the base class shuts down.
void SuperGastrelGameStateController::OnDisable() {
  ListenBets(false);
  GastrelGameStateController::OnDisable();
}

}  // namespace Poker::SuperGastrel
