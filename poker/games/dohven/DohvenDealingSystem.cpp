/*
 * Deals and draws a round that can carry two multipliers, multiply for the deal and multiplyDraw
 * for the draw. PickMultiplier rolls them, and with two coins BeginDealing has hand 0's coming
 * cards checked so that OnRFOnDeal can change them before a royal is dealt. BeginDrawing then
 * chooses the place of the draw reveal. The timed and the instant draw share NextHand and
 * NextCard, and both stop at that place until OnStartPimsell draws the held-back card and lets the
 * timed draw go on.
 */
#include "poker/games/dohven/DohvenDealingSystem.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/dohven/DohvenHand.h"
#include "poker/games/halvory/HalvoryCardMultiply.h"

namespace Games::Poker::Dohven {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
using ::Poker::DealCardRequest;
using Games::Poker::Halvory::HalvoryCardMultiply;
using Games::Poker::Halvory::HalvoryDealingSystem;
}  // namespace

// The limits are exclusive, so 1399 gives 1 and 1400 gives 2. Of the 1500 rolls, 1400 give 1, 20
// give 2, 31 give 3, 15 give 4, 24 give 5, 6 give 8 and 4 give 10.
int32_t DohvenDealingSystem::MultiplierForRoll(int roll) {
  if (roll < 1400) return 1;
  if (roll < 1420) return 2;
  if (roll < 1451) return 3;
  if (roll < 1466) return 4;
  if (roll < 1490) return 5;
  if (roll < 1496) return 8;
  return 10;
}

void DohvenDealingSystem::OnEnableComplete() {
  HalvoryDealingSystem::OnEnableComplete();
  Listen(true);
}

void DohvenDealingSystem::OnDisableComplete() {
  Listen(false);
  HalvoryDealingSystem::OnDisableComplete();
}

void DohvenDealingSystem::Listen(bool add) {
  ::Poker::WirePublic<P::DohvenPickMultiplier>(add, {this, [this](const int& m) { OnDohvenPickMultiplier(m); }});
  ::Poker::WirePublic<P::DohvenRFOnDeal>(add, {this, [this](const bool& royal) { OnRFOnDeal(royal); }});
}

void DohvenDealingSystem::BeginDealing() {
  // The free game's deal forgets a forced deal multiplier in a tracked round; the forced draw one goes with it.
  if (multiplyPicked && ::Poker::RoundServices::Get().IsTrackingPlay()) multiplyDraw = 0;
  HalvoryDealingSystem::BeginDealing();
  if (multiplyBet != 2) return;
  // Must follow the base call and come before the first card: the answer changes multiply and
  // multiplyDraw as that call left them.
  if (auto* hand0 = dynamic_cast<DohvenHand*>(GetHand(0))) hand0->CheckForRFOnDeal();
}

void DohvenDealingSystem::PickMultiplier() {
  // The upper end is exclusive, so the deal reveal falls on places 0 to 3 and a card is still to
  // come after it.
  multiplyCard = Engine::Random::Range(0, 4);
  multiply = GenerateMultiplier();
  if (multiplyBet != 1) {
    const int32_t draw = GenerateMultiplier();
    // A rolled 1 is stored as 0, meaning none, so the draw does not stop to reveal a multiplier
    // that adds nothing.
    multiplyDraw = draw == 1 ? 0 : draw;
  }
}

void DohvenDealingSystem::OnRFOnDeal(bool royal) {
  RFOnDeal = royal;
  if (!royal) return;
  // Deal 5 and draw 3 become a deal of 20. Deal 1 and draw 3 become deal 3 and draw 0. Deal 1
  // without a draw multiplier stays 1.
  if (multiply > 1) {
    multiply = 20;
  } else if (multiplyDraw >= 1) {
    multiply = multiplyDraw;
    multiplyDraw = 0;
  }
}

void DohvenDealingSystem::OnDohvenPickMultiplier(int forced) {
  // Like the deal multiplier's: forcing is for test builds and training, elsewhere the buttons change nothing.
  if (!Common::Core::GaffChecker::CanGaff()) return;
  // Set for a forced 0 too. BeginDealing reads it to drop the forced draw value in a tracked
  // round.
  multiplyPicked = true;
  multiplyDraw = forced;
}

void DohvenDealingSystem::ResetMultiplier(float ignored) {
  HalvoryDealingSystem::ResetMultiplier(ignored);
  // PickMultiplier leaves this value alone when one coin is bet, so a two-coin round's value has
  // to be cleared here.
  multiplyDraw = 0;
}

void DohvenDealingSystem::BeforeDealtHandEvaluated(int hand) {
  // The hands take a royal's 20 before hand 0 is evaluated, so the royal paid at once is paid at 20.
  if (hand == 0 && multiply == 20 && multiplyBet > 0) {
    PublicMessengerMessage<P::HalvorySetMultiplier>::Broadcast(20);
  }
}

// ---------------------------------------------------------------- the draw

void DohvenDealingSystem::BeginDrawing() {
  HalvoryDealingSystem::BeginDrawing();
  pauseDraw = false;
  if (multiplyDraw < 1) return;
  // Place 0 stands when all cards are held or the speed is turbo: the reveal then comes before
  // hand 0's first place.
  multiplyDrawCard = 0;
  ::Poker::Hand* hand0 = GetHand(0);
  if (hand0 == nullptr || hand0->AreAllCardsHeld() || Manager::IsTurboSpeed()) return;
  std::vector<int> unheld;
  for (int slot = 0; slot < 5; ++slot) {
    if (hand0->CanDraw(slot)) unheld.push_back(slot);
  }
  if (unheld.size() == 1) {
    multiplyDrawCard = unheld.front();
  } else if (unheld.size() > 1) {
    // Never the last unheld place: the reveal stands on a card still to come after it.
    multiplyDrawCard = unheld[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(unheld.size()) - 1))];
  }
}

bool DohvenDealingSystem::AtDrawReveal() const {
  return NextHand == 0 && multiplyDraw > 0 && NextCard == multiplyDrawCard && multiplyBet > 1;
}

void DohvenDealingSystem::TriggerDrawReveal() {
  PublicMessengerMessage<P::DohvenTriggerMultiplier>::Broadcast(HalvoryCardMultiply{multiplyDraw, NextCard});
  pauseDraw = true;
}

// Every place takes one card time, held or not; the engine's paused flag does not stop it.
void DohvenDealingSystem::UpdateDraw() {
  if (pauseDraw) return;
  AccumulatedTime += Engine::Time::deltaTime();
  TimePerCard = GetTimePerCard();
  if (!(TimePerCard < AccumulatedTime)) return;
  const int drawHands = DrawHands();
  // Evaluation takes a card time of its own, so a hand lasts six steps: five places, then its
  // evaluation.
  if (NextCard > 4) {
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    ++NextHand;
    if (NextHand < drawHands) {
      NextCard = 0;
      PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
    } else {
      PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
      SetStateCollectWinnings();
    }
  } else if (AtDrawReveal()) {
    TriggerDrawReveal();  // the time stays accumulated: the held-back card comes with the resume
    return;
  } else {
    OnDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  }
  AccumulatedTime = 0;
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
  }
  // With no card time the first step handles one place and the rest follows in the same frame.
  if (TimePerCard == 0 && NextHand < drawHands) FinishDrawingInstantly();
}

void DohvenDealingSystem::FinishDrawingInstantly() {
  bFinishingEarly = true;
  const int drawHands = DrawHands();
  // Goes on from the current hand and place, so it can take over in the middle of a hand.
  while (NextHand < drawHands) {
    if (AtDrawReveal()) {
      TriggerDrawReveal();
      return;
    }
    if (NextCard > 4) {
      MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
      ++NextHand;
      NextCard = 0;
    } else {
      OnDrawCard(DealCardRequest(NextHand, NextCard, true));
      ++NextCard;
    }
  }
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  SetStateCollectWinnings();
}

void DohvenDealingSystem::OnStartPimsell(bool ignored) {
  HalvoryDealingSystem::OnStartPimsell(ignored);
  // The deal's reveal ends with the same message, so a card is drawn only when the draw itself is
  // waiting.
  if (Manager::GetState() == ::Poker::GameStateType::Drawing && pauseDraw) {
    OnDrawCard(DealCardRequest(NextHand, NextCard, true));
    // Without stepping past the reveal's place, AtDrawReveal would still hold and the draw would
    // stop there again.
    ++NextCard;
  }
  pauseDraw = false;
}

}  // namespace Games::Poker::Dohven
