/*
 * Runs the deal and the winnings total so that they fit around the two keno draws. Without a keno
 * bet the base class handles a dealt royal at once. With one, this class and KenoManager take
 * turns: a broadcast asks for balls, the manager starts the copying routine after the first batch,
 * and calls back to pay the hands after the last. The flag rfDealtCardsDrawn tells the manager
 * which of the two stages has been reached.
 */
#include "poker/games/glendorkeno/KenoDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/glendorkeno/KenoManager.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

int ManagerKenoBet() {
  const KenoManager* manager = KenoManager::instance();
  return manager != nullptr ? manager->iKenoBet : 0;
}
}  // namespace

// Gives nullptr when there is no dealing system or the current one is of another type.
KenoDealingSystem* KenoDealingSystem::Instance() { return dynamic_cast<KenoDealingSystem*>(DealingSystem::GetInstance()); }

void KenoDealingSystem::Listen(bool add) {
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& bet) {
                                    const GameStateType state = Manager::GetState();
                                    // KenoManager accepts a bet in the same two states, so its
                                    // copy and this one change under the same condition.
                                    if (state == GameStateType::WaitingForDeal || state == GameStateType::None) kenoBet = bet;
                                  }});
}

void KenoDealingSystem::FinishDealing() {
  CopyDealtHand();
  // With a keno bet the button is left to KenoManager::AfterDraw, which enables it once the first
  // balls are out.
  if (kenoBet == 0 && !bSkipEnd) MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f);
}

void KenoDealingSystem::RoyalFlushDealt(HandResultType result) {
  royalFlushResult = result;
  // Cleared before any balls are asked for, because AfterDraw reads it to tell the first batch
  // from the last.
  rfDealtCardsDrawn = false;
  if (ManagerKenoBet() < 1) {
    DealingSystem::RoyalFlushDealt(result);  // paid on the views; credited by TotalWinnings
    return;
  }
  ForceShowProspectiveRoyalFlush();
  PublicMessengerMessage<P::KenoDrawBalls>::Broadcast(10);
}

void KenoDealingSystem::ForceShowProspectiveRoyalFlush() {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without hand 0 or a betting system there is nothing to show, and the round goes on without the
  // preview.
  if (hand0 == nullptr || bets == nullptr) return;
  const int pay = Manager::CollectWinnings(hand0->GetResult(), bets->GetCurrentBet(0), 0, true, bDealtRoyalAtBonusStake);
  if (HandInterfaceBehaviour* view = hand0->GetInterface()) view->ShowProspectiveEvaluation(pay);
}

Engine::Routine KenoDealingSystem::DealRFToOtherHandsAndDrawOtherBalls() {
  if (Interface) Interface->ShowAllHeldIndicators();
  ForceShowProspectiveRoyalFlush();
  for (int slot = 0; slot < 5; ++slot) {
    // Hand 0 is fetched again for each slot, since it may have gone during the wait; the loop then
    // ends early but the balls are still requested.
    Hand* hand0 = GetHand(0);
    if (hand0 == nullptr) break;
    if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
    co_await Engine::Seconds(Manager::GetTimePerCard(false));
  }
  // Must be set before the broadcast: the manager pays the royal after the last ball only if it
  // finds this flag true.
  rfDealtCardsDrawn = true;
  PublicMessengerMessage<P::KenoDrawBalls>::Broadcast(10);
}

void KenoDealingSystem::FinishRoyalFlushAfterAllKenoBallsDrawn() {
  const Hand* hand0 = GetHand(0);
  Engine::Log::Info("RF->DealWinnings:", hand0 != nullptr ? hand0->DealWinnings : 0);
  // Calls the base version by name. The override would see the keno bet and start the ball
  // sequence again instead of paying.
  DealingSystem::RoyalFlushDealt(royalFlushResult);
  rfDealtCardsDrawn = false;
}

int KenoDealingSystem::GetGameWinnings(bool) {
  int sum = 0;
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (Hand* h = hand.Get()) sum += h->GetWinnings();
  }
  Engine::Log::Info("Winnings before GameSpecific = ", sum);
  // Keno pay is added on top of the hands: hands winning 15, 0 and 30 with a keno pay of 62 give
  // 107.
  sum += Manager::GetGameSpecificWinnings();
  Engine::Log::Info("Winnings after GameSpecific = ", sum);
  return sum;
}

void KenoDealingSystem::TotalWinnings(float) {
  const int poker = SumBetHandWinnings();
  const int keno = Manager::GetGameSpecificWinnings();
  // The two parts are announced separately, before the combined total is worked out and the base
  // class ends the round.
  PublicMessengerMessage<P::KenoSetPokerWinnings>::Broadcast(poker);
  PublicMessengerMessage<P::KenoSetKenoWinnings>::Broadcast(keno);
  const int total = GetGameWinnings(true);
  Engine::Log::Info("Total Winnings ", total);
  // A dealt royal's round is credited here at once; the engine's ending then shows it.
  if (total > 0 && bRoyalFlushesDealt) Manager::AddCash(total);
  if (total > 0 && !bRoyalFlushesDealt) Engine::Log::Info("Standard Rollup");
  DealingSystem::TotalWinnings(0);
}

}  // namespace Poker::GlendorKeno
