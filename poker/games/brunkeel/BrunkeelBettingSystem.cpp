/*
 * Adapts the split bet model to the free games: while the bonus manager reports a round,
 * collecting counts a free game and the total bet reads 0; otherwise the base model answers. The
 * Bet 5 button changes the first hand's bet and bonus bet directly, then broadcasts the change to
 * the displays.
 */
#include "poker/games/brunkeel/BrunkeelBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brunkeel/BrunkeelAudioManager.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using Manager = GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

bool InBonus() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  return manager != nullptr && manager->InBonus;
}

}  // namespace

BrunkeelBettingSystem* BrunkeelBettingSystem::GetInstance() {
  return dynamic_cast<BrunkeelBettingSystem*>(BettingSystem::GetInstance());
}

void BrunkeelBettingSystem::CollectAllBets() {
  // Both conditions are needed to skip the base collection. InBonus is true only when a manager
  // exists, so the next line can use the instance without a test.
  if (IsBonusBetActive() && InBonus()) {
    BrunkeelBonusManager::Instance()->FreeGameBetTaken();
    return;
  }
  InitialSplitBetBettingSystem::CollectAllBets();
}

int BrunkeelBettingSystem::GetTotalBet() { return InBonus() ? 0 : InitialSplitBetBettingSystem::GetTotalBet(); }

void BrunkeelBettingSystem::PlaySoundForBet(int totalBet) {
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) {
    audio->PlaySoundsForBet(totalBet);
  } else {
    InitialSplitBetBettingSystem::PlaySoundForBet(totalBet);
  }
}

void BrunkeelBettingSystem::BetFiveButtonAnnounced(Engine::Button* button) {
  if (button == nullptr) return;
  _betFiveButton = button;
  WireClick(button, &BrunkeelBettingSystem::BetFive);
}

void BrunkeelBettingSystem::BetFive() {
  if (Bets.size() != 1) return;
  // Sent before the state check, so a press outside the betting state still hides the game over
  // notice.
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  // With a maximum of 5, a press at 2 credits sets 5, the next adds the bonus bet and the one
  // after drops it again. An active bonus bet forces the first branch, which is what makes the
  // button alternate.
  if (GetTotalBet() < MaximumBetPerHand || IsBonusBetActive()) {
    Bets[0] = MaximumBetPerHand;
    BonusBets[0] = 0;
    bBonusBetActive = false;
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  } else {
    BonusBets[0] = BonusBetPerHand;
    bBonusBetActive = true;
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  }
  // The bets and the bonus flag are final by now, so listeners to the messages below read the new
  // values.
  Tell(0, Bets[0]);
  PlaySoundForBet(GetTotalBet());
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  onBetChanged.Raise();
}

}  // namespace Poker::Brunkeel
