/*
 * Shows a hand's result and winnings, but holds them back while the streak boxes are still busy.
 * ShowStandardEvaluation and ShowWinnings then store their arguments and raise a flag, and
 * LateUpdate calls them again once BoxesFinished is true. ShowFinalEvaluation does not wait.
 */
#include "poker/games/quoravel/QuoravelHandInterfaceBehaviour.h"

#include <string>

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/quoravel/QuoravelMultiplyManager.h"

namespace Poker::Quoravel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;

bool MultipliersPermitted() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bPermitPerHandMultipliers;
}
}  // namespace

bool QuoravelHandInterfaceBehaviour::BoxesFinished() {
  const QuoravelMultiplyManager* manager = QuoravelMultiplyManager::Instance();
  // Without a manager the boxes count as finished; otherwise a stored result would wait for ever.
  return manager == nullptr || manager->IsFinished();
}

int QuoravelHandInterfaceBehaviour::Multiplier() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

std::string QuoravelHandInterfaceBehaviour::WinText(int win, int multiplier) {
  if (!MultipliersPermitted() || multiplier < 2) return std::to_string(win);
  // win is the amount before multiplying: 20 with a multiplier of 3 reads "20 x 3 = 60".
  return std::to_string(win) + " x " + std::to_string(multiplier) + " = " + std::to_string(win * multiplier);
}

void QuoravelHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  // Royal flushes return before the boxes are checked, so they are not stored for later either.
  if (result == R::RoyalFlush || result == R::RoyalFlush_NoWild) return;
  if (!BoxesFinished()) {
    delayShowEvaluation = true;
    // There is room for one result, so a second call during the wait replaces the first.
    delayEvaluationResult = result;
    return;
  }
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->interactable = bGold;
  ShowHandIndicator();
  if (Engine::Text* label = handIndicatorLabel.Get()) label->text = SetHandIndicatorLabel(result);
}

void QuoravelHandInterfaceBehaviour::ShowProspectiveEvaluation(int amount) {
  if (Engine::Text* label = winIndicatorLabel.Get()) label->text = std::to_string(amount);
}

void QuoravelHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  ShowHandIndicator();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  Engine::Text* label = winIndicatorLabel.Get();
  if (Winnings > 0 && label != nullptr) label->text = WinText(Winnings, Multiplier());
}

void QuoravelHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  if (!BoxesFinished()) {
    delayShowWinnings = true;
    delayResult = result;
    delayWinnings = amount;
    return;
  }
  if (Engine::Button* dealt = dealHandIndicatorObject.Get()) dealt->gameObject()->SetActive(false);
  Common::Core::PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  ShowHandIndicator();
  if (Engine::Text* name = handIndicatorLabel.Get()) name->text = SetHandIndicatorLabel(result);
  Engine::Text* label = winIndicatorLabel.Get();
  // A hand without winnings still gets its result name above; only the amount is left as it was.
  if (amount <= 0 || label == nullptr) return;
  const int m = Multiplier();
  // Here amount already includes the multiplier, so it is divided back for WinText: 60 at 3 gives
  // 20 and reads "20 x 3 = 60". Testing m first also keeps a zero out of the division.
  label->text = m > 1 ? WinText(amount / m, m) : std::to_string(amount);
}

void QuoravelHandInterfaceBehaviour::LateUpdate() {
  StandardSplitHandInterfaceBehaviour::LateUpdate();
  if (!BoxesFinished()) return;
  if (delayShowEvaluation) {
    // The flag is cleared before the call, because the call may raise it again if the boxes have
    // started anew. The winnings come second, so their label text stands when both were waiting.
    delayShowEvaluation = false;
    ShowStandardEvaluation(delayEvaluationResult);
  }
  if (delayShowWinnings) {
    delayShowWinnings = false;
    ShowWinnings(delayResult, delayWinnings);
  }
}

}  // namespace Poker::Quoravel
