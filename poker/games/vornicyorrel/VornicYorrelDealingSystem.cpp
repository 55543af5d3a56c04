/*
 * Holds a bonus deal while multipliers move, runs the reels' deal and settles the round's total.
 * The controller raises isDelayingDeal when it intercepts the Dealing state, and UpdateDeal idles
 * as long as that flag stands. At the end TotalWinnings adds up the grids, decides the big win and
 * sends the total on by one of three ways: nothing won, royal flush, or a timed roll-up.
 */
#include "poker/games/vornicyorrel/VornicYorrelDealingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/vornicyorrel/VornicYorrelAudioManager.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/vornicyorrel/VornicYorrelPlayScreenInterface.h"

namespace Poker::VornicYorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool BonusOn() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bBonusBetActive;
}
}  // namespace

bool VornicYorrelGameStateController::InterceptGameState(GameStateType NextState) {
  if (NextState == GameStateType::Dealing && BonusOn() && VornicYorrelMultiplierManager::instance != nullptr) {
    // Raised before the move starts, so that a release during the move is not overwritten.
    isDelayingDeal = true;
    VornicYorrelMultiplierManager::MoveNextToCurrent();
    return true;
  }
  if (NextState == GameStateType::WaitingForDeal) VornicYorrelMultiplierManager::ResetBigWin();
  return false;
}

void VornicYorrelDealingSystem::OnStart() {
  YorrelDealingSystem::OnStart();
  // Looked up only if the scene did not set it. A controller of another kind gives null, and
  // UpdateDeal then never waits for one.
  if (!gameStateController) gameStateController = dynamic_cast<VornicYorrelGameStateController*>(GameStateController::GetInstance());
}

// Does not call the base version, so the counters and finish flags left by the last deal have to
// be cleared here before the evaluations are announced.
void VornicYorrelDealingSystem::BeginDealing() {
  NextHand = 0;
  AccumulatedTime = 0;
  NextCard = 0;
  bSkipEnd = bFinishingEarly = bFinishingInstantly = false;
  TimePerCard = GetTimePerCard();
  PublicMessengerMessage<P::DealEvaluationsBegin>::Broadcast(true);
}

void VornicYorrelDealingSystem::BeginDrawing() { YorrelDealingSystem::BeginDrawing(); }

void VornicYorrelDealingSystem::UpdateDeal() {
  const VornicYorrelGameStateController* controller = gameStateController.Get();
  if ((controller != nullptr && controller->isDelayingDeal) || bFinishingInstantly) return;
  // Unlike the plain dealer, a pause does not stop the reels' deal.
  StepDeal(GetTimePerCard());
}

void VornicYorrelDealingSystem::ShowCardBacks() {
  VornicYorrelAudioManager::PlayCloseSound();
  YorrelDealingSystem::ShowCardBacks();
}

void VornicYorrelDealingSystem::HideCardBacks() {
  VornicYorrelAudioManager::PlayDoorOpenSound();
  YorrelDealingSystem::HideCardBacks();
}

void VornicYorrelDealingSystem::TotalWinnings(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int grids = bets != nullptr ? bets->GetHandsBet() : 0;
  int total = Manager::GetGameSpecificWinnings();
  for (int grid = 0; grid < grids; ++grid) {
    // Each grid owns three hands and the centre one comes first: two grids add hands 0 and 3. The
    // hands between them are not counted.
    if (Hand* center = GetHand(3 * grid)) total += center->GetWinnings();
  }
  auto* screen = dynamic_cast<VornicYorrelPlayScreenInterface*>(VornicYorrelPlayScreenInterface::Instance());
  if (!BonusOn()) {
    if (total < 1) {
      MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
      if (screen != nullptr) screen->NoRollup();
      return;
    }
  } else {
    // The total has to exceed its limit, while a single line only has to reach its own. The lines
    // are searched only if the total fell short, and the break keeps the trigger to one.
    if (total > VornicYorrelMultiplierManager::kBigWinTotal) {
      VornicYorrelMultiplierManager::TriggerBigWin();
    } else if (Hand* center = GetHand(0)) {
      const int lines = bets != nullptr ? bets->GetMaximumLinesPerHand() : 0;
      for (int line = 0; line < lines; ++line) {
        if (center->GetWinnings(line) >= VornicYorrelMultiplierManager::kBigWinLine) {
          VornicYorrelMultiplierManager::TriggerBigWin();
          break;
        }
      }
    }
    // The finish is announced even though nothing rolls up, so listeners get it in every round;
    // the flames start before it.
    if (total == 0) {
      if (screen != nullptr) screen->PlayBonusFlamesAnimation();
      MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
      if (screen != nullptr) screen->NoRollup();
      return;
    }
  }
  // A royal flush shows its total at once, with no count-up.
  if (bRoyalFlushesDealt) {
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    if (screen != nullptr) screen->RoyalFlushDealt(total);
    return;
  }
  // One duration serves the sound, the announcement and the count, which keeps them in step.
  const float duration = CalculateRollupDuration(total);
  RoundServices::Get().PlayCreditsRollupSound(duration);
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

}  // namespace Poker::VornicYorrel
