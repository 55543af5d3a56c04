/*
 * Layers this game's betting and prompts over the base reel screen. Deal runs the base first and
 * then judges the outcome from the state manager, since the base call returns nothing; an accepted
 * deal goes on to broadcast the hide and collect messages and lights the bonus sign. gamePlayed,
 * set by the first call to Deal, hands the game-over text back to the base. The bet-preview
 * listener is held only between OnEnable and OnDisable.
 */
#include "poker/games/vornicyorrel/VornicYorrelPlayScreenInterface.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"

namespace Poker::VornicYorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void VornicYorrelPlayScreenInterface::ListenForBets(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { OnUpdateBetPreview(); }});
}

void VornicYorrelPlayScreenInterface::OnEnable() {
  YorrelPlayScreenInterface::OnEnable();
  ListenForBets(true);
}

void VornicYorrelPlayScreenInterface::OnDisable() {
  ListenForBets(false);
  YorrelPlayScreenInterface::OnDisable();
}

// A changed bet empties the win text but leaves its object active, whereas HideWinnings also
// switches the object off.
void VornicYorrelPlayScreenInterface::OnUpdateBetPreview() {
  if (Engine::Text* win = textWin.Get()) win->text.clear();
}

void VornicYorrelPlayScreenInterface::PlayBonusFlamesAnimation() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->bBonusBetActive) VornicYorrelMultiplierManager::ActivateBonusActiveIndicator();
}

void VornicYorrelPlayScreenInterface::Deal() {
  gamePlayed = true;
  YorrelPlayScreenInterface::Deal();
  // Accepted: the round is dealing, or the deal is held while the multipliers move.
  const bool accepted = Manager::GetState() == GameStateType::Dealing || Manager::GetPendingStateType() == GameStateType::Dealing;
  if (!accepted) {
    if (StopButton) StopButton->gameObject()->SetActive(false);
    return;
  }
  RoundServices::Get().StopRoyalFlushSound();
  RoundServices::Get().StopRollupSound();
  if (BettingSystem* bets = BettingSystem::GetInstance()) {
    if (BettingSystemInterfaceBehaviour* panel = bets->GetInterface()) panel->DeactivateAllBetButtons(0);
  }
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  MessengerMessage<M::CollectAllBets>::Broadcast(0.0f);
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::HideStopLight>::Broadcast(0.0f);
  PlayBonusFlamesAnimation();
  if (StopButton && !bTurbo) StopButton->gameObject()->SetActive(true);
}

void VornicYorrelPlayScreenInterface::SpinStop() {
  // Reads the current state alone, so a press while the deal is still only pending is ignored.
  const GameStateType state = Manager::GetState();
  if (state != GameStateType::Dealing && state != GameStateType::Drawing) return;
  YorrelPlayScreenInterface::SpinStop();
}

void VornicYorrelPlayScreenInterface::HandleGameOverText() {
  if (gamePlayed) {
    YorrelPlayScreenInterface::HandleGameOverText();
    return;
  }
  Engine::Text* over = textGameOver.Get();
  if (over == nullptr) return;
  if (bFlashDeal) {
    over->text = "PLAY " + std::to_string(linesToPlay) + " LINES";
  } else {
    // The product covers every line of every grid: at 10 credits a line, 9 lines and one grid, 10
    // * 9 * 1 gives 90. Without a betting system all three factors are 0 and the prompt reads 0
    // credits.
    BettingSystem* bets = BettingSystem::GetInstance();
    const int perHand = bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
    const int lines = bets != nullptr ? bets->GetMaximumLinesPerHand() : 0;
    const int grids = bets != nullptr ? bets->GetNumberOfHandsAvailable() : 0;
    over->text = betTextPreface + " " + std::to_string(perHand * lines * grids) + " CREDITS";
  }
  // Flipped only after a prompt has been written, so a missing label, which returns earlier,
  // doesn't advance the alternation.
  bFlashDeal = !bFlashDeal;
  over->color = kPromptColor;
}

void VornicYorrelPlayScreenInterface::HideWinnings(int) {
  if (Engine::Text* win = textWin.Get()) {
    win->text.clear();
    win->gameObject()->SetActive(false);
  }
  if (Engine::Text* pays = GamePaysLabel.Get()) pays->gameObject()->SetActive(false);
}

Engine::Routine VornicYorrelPlayScreenInterface::RollUpWinnings(WinningsInfo info, bool flag) {
  // The sign waits for the base count-up to finish; called without the await, it would light while
  // the credits were still counting.
  co_await YorrelPlayScreenInterface::RollUpWinnings(info, flag);
  PlayBonusFlamesAnimation();
}

}  // namespace Poker::VornicYorrel
