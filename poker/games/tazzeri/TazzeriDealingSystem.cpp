/*
 * Parks a dealt royal flush while the bonus is on and pays it later. RoyalFlushDealt stores the
 * result and sets the waiting flag, and TazzeriListener calls ResumeRoyalFlushDealt once its
 * columns have opened; between the two, TotalWinnings does nothing. TazzeriHand spreads a top
 * award over the views of the bet hands.
 */
#include "poker/games/tazzeri/TazzeriDealingSystem.h"

#include <optional>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/tazzeri/TazzeriHandInterface.h"
#include "poker/games/tazzeri/TazzeriListener.h"

namespace Poker::Tazzeri {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

TazzeriDealingSystem* TazzeriDealingSystem::Instance() { return dynamic_cast<TazzeriDealingSystem*>(DealingSystem::GetInstance()); }

void TazzeriDealingSystem::Awake() {
  DealingSystem::Awake();
  isWaitingToResumeRoyalFlushDealt = false;
}

// Looked up at first need and then kept; while none is found the result is nullptr and the next
// call looks again.
TazzeriListener* TazzeriDealingSystem::Listener() {
  if (!listener) listener = TazzeriListener::GetInstance();
  return listener.Get();
}

void TazzeriDealingSystem::RoyalFlushDealt(HandResultType result) {
  TazzeriListener* found = Listener();
  if (found == nullptr || !found->isBonus) {
    DealingSystem::RoyalFlushDealt(result);
    return;
  }
  if (Hand* hand0 = GetHand(0)) {
    // Each of the five cards of hand 0 goes to MatchOtherHands with its slot; a slot without a
    // card is skipped.
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
    }
    if (auto* view = dynamic_cast<TazzeriHandInterface*>(hand0->GetInterface())) view->ShowTopAwardWhilstMultisActive(result);
  }
  if (DealingSystemInterfaceBehaviour* view = GetInterface()) view->ShowAllHeldIndicators();
  isWaitingToResumeRoyalFlushDealt = true;
  royalFlushResult = result;
  found->rollupAnimations();
}

void TazzeriDealingSystem::ResumeRoyalFlushDealt() {
  // The wait is cleared before the payout, so a TotalWinnings call made during it is no longer
  // swallowed. The base version is named outright because the override would find the bonus still
  // on and park the royal again.
  const HandResultType result = royalFlushResult;
  royalFlushResult = HandResultType::Nothing;
  isWaitingToResumeRoyalFlushDealt = false;
  // The engine's payout of a dealt royal reads each hand's own multiplier and credits the sum once.
  DealingSystem::RoyalFlushDealt(result);
  const int total = SumBetHandWinnings();
  RoundServices::Get().PlayRoyalFlushSound();
  MessengerMessage<M::ShowWinnings>::Broadcast(total);
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

void TazzeriDealingSystem::TotalWinnings(float ignored) {
  // The waiting royal ends the collect step itself once it is paid.
  if (isWaitingToResumeRoyalFlushDealt) return;
  DealingSystem::TotalWinnings(ignored);
}

void TazzeriHand::HandleTopAward() {
  Hand::HandleTopAward();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  const int handsBet = dealer->GetHandsBet();
  // Each view gets this hand's TopResult but the winnings of its own hand; hands beyond the bet
  // count are left alone.
  for (int i = 0; i < handsBet; ++i) {
    Hand* hand = dealer->GetHand(i);
    HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr;
    if (view != nullptr) view->ShowWinnings(TopResult, hand->Winnings);
  }
}

}  // namespace Poker::Tazzeri
