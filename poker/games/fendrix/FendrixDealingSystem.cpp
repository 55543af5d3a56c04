/*
 * Runs a draw that can halt at a winning hand for a prize spin and then go on. Each final
 * evaluation reaches onEvalReceived, which lights that hand's buttons and sets dealingPaused; the
 * hand later calls SpinPressed, and SpinCompleted lifts the pause. Two shared values tie this
 * together: dealingPaused holds back UpdateDraw, FinishDrawingInstantly and
 * SetStateCollectWinnings, and evalCount says which hand is meant. Evaluations must therefore
 * arrive once per hand and in hand order.
 */
#include "poker/games/fendrix/FendrixDealingSystem.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fendrix/FendrixHand.h"
#include "poker/games/fendrix/FendrixHandInterface.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixWheel.h"

namespace Poker::Fendrix {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The bounds are running totals, so a band's weight is its bound less the one before: 2000 has 29
// - 26 = 3 of the 153 draws.
struct Band {
  int32_t below;
  int32_t amount;
};
// The draw r in 0 .. 152 takes the amount of the first band whose bound it is below.
constexpr std::array<Band, 11> kBands = {{{26, 400},
                                          {29, 2000},
                                          {34, 100},
                                          {56, 500},
                                          {74, 200},
                                          {83, 1000},
                                          {91, 150},
                                          {100, 800},
                                          {126, 250},
                                          {133, 600},
                                          {153, 300}}};
// Must equal the last bound in kBands; a change to any weight moves the later bounds and this
// number with them.
constexpr int32_t kRolls = 153;
// The face, segment index to amount.
constexpr std::array<int32_t, FendrixDealingSystem::kSegments> kFace = {500, 200, 1000, 150, 800, 250,
                                                                       600, 300, 400,  2000, 100};
}  // namespace

FendrixDealingSystem* FendrixDealingSystem::GetInstance() {
  return dynamic_cast<FendrixDealingSystem*>(DealingSystem::GetInstance());
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void FendrixDealingSystem::OnStart() {
  if (FendrixWheel* wheel = Wheel.Get()) wheel->hide(true);
  playScreen = FendrixPlayScreen::Instance();
}

// Adds or removes the same two subscriptions, so that enabling and disabling stay in balance.
void FendrixDealingSystem::Wire(bool add) {
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvalBegins(b); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { onEvalReceived(r); }});
}

void FendrixDealingSystem::OnEnableComplete() { Wire(true); }
void FendrixDealingSystem::OnDisableComplete() { Wire(false); }

// ---- the trigger -----------------------------------------------------------------------------------------------

void FendrixDealingSystem::BeginDealing() {
  // The count has to be 0 while cards are dealt, because ResultActivatesWheel is also asked about
  // the dealt hand then.
  evalCount = 0;
  DealingSystem::BeginDealing();
}

// A new round of evaluations clears what the last one left: the wheel's total, the count and the
// pause.
void FendrixDealingSystem::onEvalBegins(bool) {
  if (FendrixWheel* wheel = Wheel.Get()) wheel->totalWinnings = 0;
  evalCount = 0;
  dealingPaused = false;
}

void FendrixDealingSystem::onEvalReceived(HandResultType result) {
  // Both tests look at the hand at evalCount, so the count goes up only after them. Once it has,
  // the winner is at evalCount - 1, where SpinRollupStart finds it.
  if (ResultActivatesWheel(result) && WheelBonusBetActive(evalCount)) {
    if (auto* hand = dynamic_cast<FendrixHand*>(GetHand(evalCount))) hand->ActivateSpinButtons();
    dealingPaused = true;
  }
  ++evalCount;
}

bool FendrixDealingSystem::WheelBonusBetActive(FendrixHand& hand) {
  BettingSystem* bets = BettingSystem::GetInstance();
  HandInterfaceBehaviour* view = hand.GetInterface();
  if (bets == nullptr) return false;
  // The view's index is preferred; the hand's own serves when it has no view.
  const int index = view != nullptr ? view->GetHandIndex() : hand.HandIndex;
  return bets->GetCurrentBetIncludingBonus(index) == bets->GetMaximumBetPerHand(true);
}

bool FendrixDealingSystem::WheelBonusBetActive(int32_t handIndex) {
  auto* hand = dynamic_cast<FendrixHand*>(GetHand(handIndex));
  return hand != nullptr && WheelBonusBetActive(*hand);
}

bool FendrixDealingSystem::ResultActivatesWheel(HandResultType) {
  // After the last hand the count equals the number of hands, so index 0 is used instead of one
  // past the end.
  Hand* hand = GetHand(evalCount < HandCount() ? evalCount : 0);
  return hand != nullptr && hand->EvaluateSpecific(HandResultType::FourOfAKind);
}

// ---- the pause of the draw -------------------------------------------------------------------------------------

void FendrixDealingSystem::UpdateDraw() {
  if (dealingPaused) return;
  // SpinCompleted sets delayTimeStart, which leaves a short gap between the end of a spin and the
  // next card.
  if (Engine::Time::time() - delayTimeStart < kResumeDelaySeconds) return;
  // No hand left to draw: the instant draw stopped at the last hand, or the timed draw's last hand won a spin
  // (its final card was announced before the spin, and is again now). The plain step would evaluate the hand past
  // the last bet one, which may be an unbet hand holding old cards.
  if (NextHand >= DrawHands()) {
    PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
    SetStateCollectWinnings();
    return;
  }
  DealingSystem::UpdateDraw();
}

void FendrixDealingSystem::FinishDrawingInstantly() {
  Engine::Log::Info("Finish Drawing Instantly in Wheel subclass");
  bFinishingEarly = true;
  const int drawHands = DrawHands();
  // Stops at the hand that wins a spin (its evaluation pauses the draw during the message); UpdateDraw announces
  // the final card and moves the round on once the pause is over.
  while (NextHand < drawHands && !dealingPaused) {
    {
      const HandInterfaceBehaviour::FacePass pass;
      for (; NextCard <= 4; ++NextCard) OnDrawCard(DealCardRequest(NextHand, NextCard, true));
    }
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    ++NextHand;
    NextCard = 0;
  }
}

void FendrixDealingSystem::SetStateCollectWinnings() {
  // A request made during the pause is dropped and not kept for later, which is why UpdateDraw
  // makes it again.
  if (!dealingPaused) DealingSystem::SetStateCollectWinnings();
}

// ---- the spin --------------------------------------------------------------------------------------------------

void FendrixDealingSystem::SpinPressed() {
  // The amount is drawn first and the segment follows from it, so the odds come from kBands and
  // not from the face. A roll of 27 is not below 26 but is below 29, which gives 2000 and segment
  // 9.
  currentSpinValue = pickSegmentAmount();
  if (FendrixWheel* wheel = Wheel.Get()) {
    wheel->hide(false);
    wheel->spinWithAmount(getSegmentFromAmount(currentSpinValue), currentSpinValue);
  }
  MessengerMessage<M::DisableQVLogo>::Broadcast(true);
}

void FendrixDealingSystem::SpinRollupStart() {
  Hand* hand = GetHand(evalCount - 1);
  if (auto* view = dynamic_cast<FendrixHandInterface*>(hand != nullptr ? hand->GetInterface() : nullptr)) {
    view->replaceSpinText(currentSpinValue);
  }
}

void FendrixDealingSystem::SpinCompleted() {
  if (FendrixWheel* wheel = Wheel.Get()) wheel->hide(true);
  dealingPaused = false;
  // Taken at the moment the pause ends, so the resume delay counts from here and not from the win.
  delayTimeStart = Engine::Time::time();
}

// The first matching band wins, so the bounds must rise through the table. A roll of 153 or more
// falls through to the last band's 300.
int32_t FendrixDealingSystem::AmountForRoll(int32_t roll) {
  for (const Band& band : kBands) {
    if (roll < band.below) return band.amount;
  }
  return kBands.back().amount;
}

int32_t FendrixDealingSystem::pickSegmentAmount() { return AmountForRoll(Engine::Random::Range(0, kRolls)); }

// Each amount in kBands appears once on the face, so a drawn amount finds its segment; a new
// amount needs an entry in both tables.
int32_t FendrixDealingSystem::getSegmentFromAmount(int32_t amount) {
  for (size_t segment = 0; segment < kFace.size(); ++segment) {
    if (kFace[segment] == amount) return static_cast<int32_t>(segment);
  }
  Engine::Log::Error(std::string(42, '@'), " ERROR in Dealing System segment picker code");
  return -1;
}

}  // namespace Poker::Fendrix
