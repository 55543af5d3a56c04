/*
 * Adds the column wins to the round's winnings and delays the end of the draw. The multiplier
 * arrives by broadcast, the column wins are read from hand 0 on demand, and the two are multiplied
 * only when a total is asked for. drawDone_ ties the draw's steps together: BeginDrawing clears
 * it, SetStateCollectWinnings sets it, and UpdateDraw does nothing while it is set.
 */
#include "poker/games/delvoni/DelvoniDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"
#include "poker/games/delvoni/DelvoniPickScreen.h"
#include "poker/games/delvoni/DelvoniPlayInterface.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// Null when there is no hand 0 or it is of another class, so callers test the result.
DelvoniHand* DelvoniDealingSystem::Hand0() const { return dynamic_cast<DelvoniHand*>(GetHand(0)); }

bool DelvoniDealingSystem::VerticalBetOn() const {
  DelvoniHand* hand0 = Hand0();
  auto* view = hand0 != nullptr ? dynamic_cast<DelvoniHandInterface*>(hand0->GetInterface()) : nullptr;
  return view != nullptr && view->bVerticalBet;
}

int DelvoniDealingSystem::VerticalWinnings() const {
  const DelvoniHand* hand0 = Hand0();
  if (hand0 == nullptr) return 0;
  int total = 0;
  // With multiplier 3 and column wins 0 25 0 5 0 the total is 75 + 15 = 90.
  for (int win : hand0->verticalWinAmount) total += verticalMultiplier * win;
  return total;
}

void DelvoniDealingSystem::OnEnableComplete() {
  DealingSystem::OnEnableComplete();
  Listen(true);
}

void DelvoniDealingSystem::OnDisableComplete() {
  Listen(false);
  DealingSystem::OnDisableComplete();
}

void DelvoniDealingSystem::Listen(bool add) {
  WirePublic<P::DelvoniSetMultiplier>(add, {this, [this](const int& m) { SetMultiplier(m); }});
}

void DelvoniDealingSystem::BeginDrawing() {
  // Cleared before the base call, so that a draw ending within that call keeps the flag it sets.
  drawDone_ = false;
  DealingSystem::BeginDrawing();
}

void DelvoniDealingSystem::UpdateDraw() {
  if (!drawDone_) StepDraw();
}

void DelvoniDealingSystem::SetStateCollectWinnings() {
  // The draw's end (timed or instant) gives the last row's result a moment before the columns take over.
  if (Manager::GetState() == GameStateType::Drawing && VerticalBetOn()) {
    // A repeated request during the wait ends here; otherwise a second routine would start and ask
    // for the collect twice.
    if (drawDone_) return;
    drawDone_ = true;
    StartRoutine(YieldAndCollectWinnings());
    return;
  }
  DealingSystem::SetStateCollectWinnings();
}

Engine::Routine DelvoniDealingSystem::YieldAndCollectWinnings() {
  co_await Engine::Seconds(1);
  // Names the base version on purpose: the override would find drawDone_ set while the state is
  // still Drawing and return without collecting.
  DealingSystem::SetStateCollectWinnings();
}

int DelvoniDealingSystem::GetGameWinnings(bool isRollupCheck) {
  int total = DealingSystem::GetGameWinnings(isRollupCheck);
  // Without the vertical bet, amounts left on hand 0 are not counted.
  if (VerticalBetOn()) total += VerticalWinnings();
  return total;
}

void DelvoniDealingSystem::TotalWinnings(float ignored) {
  if (VerticalBetOn()) {
    const int vertical = VerticalWinnings();
    Engine::Log::Warning("We have a vertical bet, collect win from it ", vertical, " Total ", GetGameWinnings(true),
                         " VerticalMultiplier", verticalMultiplier);
    PublicMessengerMessage<P::DelvoniShowWins>::Broadcast(true);
  }
  DealingSystem::TotalWinnings(ignored);
}

void DelvoniDealingSystem::RoyalFlushDealt(HandResultType result) {
  if (BettingSystem* bets = BettingSystem::GetInstance(); bets != nullptr && !LineBetting) {
    for (int c = 1; c < bets->GetHandsBet(); ++c) {
      if (Hand* hand = GetHand(c)) Engine::Log::Info("RF->DealWinnings:", hand->GetDealWinnings());
    }
  }
  DealingSystem::RoyalFlushDealt(result);
  if (DelvoniPlayInterface* screen = DelvoniPlayInterface::Current()) screen->ClearVerticalMeter();
}

void DelvoniDealingSystem::OnDrawCard(const DealCardRequest& given) {
  // The pick screen is handed this copy first, so any change it makes to the request reaches both
  // the broadcast and the hand.
  DealCardRequest request = given;
  if (DelvoniPickScreen* pick = DelvoniPickScreen::Current()) pick->OnDrawCard(request);
  MessengerMessage<M::DrawCard>::Broadcast(request);
  Hand* hand = GetHand(request.Hand);
  if (hand == nullptr) return;
  const std::optional<Card>& current = hand->GetCard(request.Card);
  // A specific card never replaces a held one; that request goes through the ordinary Draw
  // instead.
  if (request.bSpecific && !(current && current->IsHeld())) {
    hand->DealSpecific(request.Card, request.SpecificCard, request.bInstant, true, false);
  } else {
    hand->Draw(request.Card, request.bInstant);
  }
}

}  // namespace Poker::Delvoni
