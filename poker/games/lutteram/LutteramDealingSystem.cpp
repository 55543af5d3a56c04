/*
 * Adds a dice roll to the end of a dealt top award and a timed jingle to the instant draw, leaving
 * the rest to the engine's dealing system. An unbeatable deal stores and shows its pay, then
 * either ends at once or, when the roll is due on the draw, broadcasts a request and stays open.
 * CompleteHandlingTopAward must be called later to end it.
 */
#include "poker/games/lutteram/LutteramDealingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/lutteram/LutteramAudioManager.h"
#include "poker/games/lutteram/LutteramGameStateController.h"

namespace Poker::Lutteram {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Controller = LutteramGameStateController;
}  // namespace

// Reset before the base call, so that a top award found while that call runs can still ask for its
// roll.
void LutteramDealingSystem::BeginDealing() {
  lutteramTopAward = false;
  DealingSystem::BeginDealing();
}

void LutteramDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  StepDeal(GetTimePerCard());
}

void LutteramDealingSystem::StoreDealWinnings() {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (hand0 == nullptr || bets == nullptr) return;
  DealWinnings = GameStateManagerBehaviour::CollectWinnings(hand0->GetResult(), bets->GetCurrentBet(0), 0, true, bDealtRoyalAtBonusStake);
}

void LutteramDealingSystem::ShowProspective(int amount) {
  Hand* hand0 = GetHand(0);
  if (HandInterfaceBehaviour* view = hand0 != nullptr ? hand0->GetInterface() : nullptr) view->ShowProspectiveEvaluation(amount);
}

void LutteramDealingSystem::Deal_HandIsUnbeatable(bool removeHandlers) {
  StoreDealWinnings();
  ShowProspective(DealWinnings);
  DealingSystem::Deal_HandIsUnbeatable(removeHandlers);
}

void LutteramDealingSystem::HandIsUnbeatable(bool removeHandlers) { LutteramFastHandIsUnbeatable(removeHandlers); }

void LutteramDealingSystem::LutteramFastHandIsUnbeatable(bool removeHandlers) {
  // The handlers are removed here, which is why the base method is called with false further down.
  if (removeHandlers) ListenForDealEvaluation(true, false);
  if (Controller::diceRollType() != Controller::RollOnDraw) {
    DealingSystem::HandIsUnbeatable(false);
    return;
  }
  // A second report in the same deal stops here, so the dice are asked for once. The flag and
  // bSkipEnd are set before the broadcast, so a listener that acts at once finds them in place.
  if (lutteramTopAward) return;
  StoreDealWinnings();
  ShowProspective(DealWinnings);
  lutteramTopAward = true;
  // No draw follows: the deal stays open until the dice have settled.
  bSkipEnd = true;
  PublicMessengerMessage<P::LutteramHandleTopAward>::Broadcast(true);
}

// Calls the base method directly, since this class's own override would return early on
// lutteramTopAward and the deal would never end.
void LutteramDealingSystem::CompleteHandlingTopAward() {
  Engine::Log::Info("Deal Winnings is ", DealWinnings);
  ShowProspective(DealWinnings);
  DealingSystem::HandIsUnbeatable(false);
}

void LutteramDealingSystem::DrawFinishedInstantly() {
  Hand* hand0 = GetHand(0);
  if (hand0 != nullptr && hand0->AreAllCardsHeld() && hand0->GetResult() != HandResultType::Nothing) {
    const float clip = LutteramAudioManager::PlayDealtWinnerSound();
    // A clip of 2.5 s gives a wait of 1.5 s; one shorter than the lead gives 0 instead of a
    // negative delay.
    Invoke([this] { CompleteFinishDrawingInstantly(); }, std::max(0.0f, clip - kDealtWinnerLead));
    return;
  }
  CompleteFinishDrawingInstantly();
}

void LutteramDealingSystem::CompleteFinishDrawingInstantly() { DealingSystem::DrawFinishedInstantly(); }

void LutteramDealingSystem::PlayWinSound(int hand, HandResultType result) {
  if (!(hand < GetHandsBet() - 1)) return;
  if (bCountUpWinSounds) {
    if (result == HandResultType::Nothing) {
      LutteramAudioManager::PlayLooseSound();
      return;
    }
    Hand* hand0 = GetHand(0);
    // The first hand held whole stays silent in count-up mode, but a losing result has already
    // played its sound above.
    if (hand == 0 && hand0 != nullptr && hand0->AreAllCardsHeld()) return;
  }
  LutteramAudioManager::PlayWinSoundFromResult(result);
}

}  // namespace Poker::Lutteram
