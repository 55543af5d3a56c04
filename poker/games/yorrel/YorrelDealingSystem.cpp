/*
 * Deals, holds and pays for reel grids stored as runs of three hands, with the middle row of grid
 * g at index 3g. An instant deal sends the remaining cards out as messages, the draw drops columns
 * held on hand 0, and card backs are switched on the hands after the first. Pay is kept on the
 * middle rows: in three-grid mode RoyalFlushDealt stores a win there, and TotalWinnings adds up
 * what those hands hold and picks how the sum is shown.
 */
#include "poker/games/yorrel/YorrelDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Null when there is no play screen or it is of another type, so TotalWinnings checks the result
// before using it.
YorrelPlayScreenInterface* ReelScreen() {
  return dynamic_cast<YorrelPlayScreenInterface*>(PlayScreenInterfaceBehaviour::GetInstance());
}
}  // namespace

YorrelDealingSystem* YorrelDealingSystem::Instance() {
  return dynamic_cast<YorrelDealingSystem*>(DealingSystem::GetInstance());
}

// ---- the deal and the draw -------------------------------------------------------------------------------------

void YorrelDealingSystem::UpdateDraw() { StepDraw(); }

void YorrelDealingSystem::FinishDealingInstantly() {
  bFinishingInstantly = true;
  while (NextHand < GetHandsToDealTo()) {
    // NextCard is not reset before this loop, so a deal interrupted after two cards resumes at
    // slot 2; later hands start at 0.
    for (; NextCard <= 4; ++NextCard) {
      MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    }
    // Listening starts before the request goes out, so an answer given during the broadcast is not
    // missed.
    ListenForDealEvaluation(true, true);
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    NextCard = 0;
    ++NextHand;
  }
  // The evaluator usually answered already (and asked for waiting-for-draw); the machine ignores the repeat.
  if (!bSkipEnd) {
    PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
    Manager::SetState(GameStateType::WaitingForDraw);
  }
}

void YorrelDealingSystem::OnDrawCard(const DealCardRequest& request) {
  Hand* hand0 = GetHand(0);
  if (hand0 != nullptr) {
    // Only the column of the request matters here: a request for hand 4, card 2 is dropped when
    // hand 0 holds slot 2.
    const std::optional<Card>& card = hand0->GetCard(request.Card);
    if (card && card->IsHeld()) return;
  }
  DealingSystem::OnDrawCard(request);
}

// ---- card backs ------------------------------------------------------------------------------------------------

void YorrelDealingSystem::ForEachBackHand(const std::function<void(HandInterfaceBehaviour&)>& visit) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int hands = bets != nullptr ? bets->GetVirtualHands() : 0;
  // Hand 0 is left out; without a betting system the count is 0 and nothing is visited.
  for (int i = 1; i < hands; ++i) {
    Hand* hand = GetHand(i);
    if (HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr) visit(*view);
  }
}

void YorrelDealingSystem::ShowCardBacks() {
  ForEachBackHand([](HandInterfaceBehaviour& view) {
    for (int slot = 0; slot < 5; ++slot) view.ShowCardButton(slot);
  });
}

void YorrelDealingSystem::HideCardBacks() {
  ForEachBackHand([](HandInterfaceBehaviour& view) {
    for (int slot = 0; slot < 5; ++slot) view.HideCardButton(slot);
  });
}

void YorrelDealingSystem::ShowCardBack(int index) {
  ForEachBackHand([index](HandInterfaceBehaviour& view) { view.ShowCardButton(index); });
}

void YorrelDealingSystem::HideCardBack(int index) {
  ForEachBackHand([index](HandInterfaceBehaviour& view) { view.HideCardButton(index); });
}

// ---- a dealt royal and the round's win -------------------------------------------------------------------------

void YorrelDealingSystem::RoyalFlushDealt(HandResultType result) {
  if (!isNesbro) {
    DealingSystem::RoyalFlushDealt(result);
    return;
  }
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (hand0 == nullptr || bets == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) {
    // An empty slot on hand 0 is skipped, since there is no card to pass on.
    if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  const int grids = bets->GetHandsBet();
  const int lines = bets->GetLinesBet();
  int total = 0;
  for (int grid = 0; grid < grids; ++grid) {
    // Three grids give hands 0, 3 and 6.
    const int index = 3 * grid;
    Hand* center = GetHand(index);
    if (center == nullptr) continue;
    int win = 0;
    for (int line = 0; line < lines; ++line) {
      const int bet = bets->GetCurrentBet(index, line);
      if (bet > 0) win += Manager::CollectWinnings(result, bet, index, true, bDealtRoyalAtBonusStake);
    }
    // The multiplier applies to the sum of the grid's lines: two lines collecting 250 each make
    // 500, and a multiplier of 3 raises that to 1500.
    if (bets->bPermitPerHandMultipliers) win *= center->GetHandMultiplier();
    // Stored on the middle row because TotalWinnings reads it from there.
    center->SetWinnings(win);
    center->ShowWinnings(result, true);
    // The first grid alone announces that the evaluations begin, and it goes without the
    // ShowAllCards call and the royal sound that later grids get.
    if (grid == 0) {
      total += win + center->GetDealWinnings();
      PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
      PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
      PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
      continue;
    }
    Engine::Log::Info("Setting Winnings for Hand ", grid, " Win:", total);
    total += win + center->GetDealWinnings();
    center->ShowAllCards();
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
    RoundServices::Get().PlayRoyalFlushSound();
  }
}

void YorrelDealingSystem::TotalWinnings(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int grids = bets != nullptr ? bets->GetHandsBet() : 0;
  // The game's own winnings are the starting value, so the total can be positive even when no line
  // won.
  int total = Manager::GetGameSpecificWinnings();
  for (int grid = 0; grid < grids; ++grid) {
    if (Hand* center = GetHand(3 * grid)) total += center->GetWinnings();
  }
  const float duration = CalculateRollupDuration(total);
  YorrelPlayScreenInterface* screen = ReelScreen();
  // A round without a win still sends RollUpFinished, so whoever waits for the end of the count-up
  // gets it.
  if (total < 1) {
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    if (screen != nullptr) screen->NoRollup();
    return;
  }
  // A dealt royal shows the whole sum in one message and reports the end with no duration, so the
  // branch must return before the count-up below.
  if (bRoyalFlushesDealt) {
    // The lines were paid into the credits when the royal was handled: no count-up.
    if (!isNesbro) RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    if (screen != nullptr) screen->RoyalFlushDealt(total);
    return;
  }
  RoundServices::Get().PlayCreditsRollupSound(duration);
  // The duration is announced before the count-up starts, and both messages carry the same value.
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

}  // namespace Poker::Yorrel
