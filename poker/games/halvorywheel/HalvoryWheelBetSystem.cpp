/*
 * Turns bet button presses into three shared numbers, the hands bet, the bet per hand and the
 * multiplier coins, and spreads them over the hands. SetBet and BetMax rebuild the per-hand bets
 * and coins from those numbers and then broadcast the change, so listeners read finished values.
 * The bonus of a hand is judged from its own entry, not from the shared coin count.
 */
#include "poker/games/halvorywheel/HalvoryWheelBetSystem.h"

#include <string>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Poker::HalvoryWheel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Games::Poker::Halvory::HalvoryAudioManager;
}  // namespace

bool HalvoryWheelBetSystem::IsBonusBetActive(int hand) {
  // With no coins on offer a zero entry would equal MultiplyMax, so that case is refused first, as
  // is an index outside the list.
  if (MultiplyMax <= 0 || hand < 0 || static_cast<size_t>(hand) >= MultiplyBets.size()) return false;
  return GetCurrentBetIncludingBonus(hand) == GetMaximumBetPerHand(true) && MultiplyBets[static_cast<size_t>(hand)] == MultiplyMax;
}

void HalvoryWheelBetSystem::BetPerHandClicked() {
  // The base takes the press below the maximum bet, once all coins are on, or when there is at
  // most one coin to buy.
  if (BetPerHand < MaximumBetPerHand || MultiplyBet >= MultiplyMax || MultiplyMax <= 1) {
    HalvoryHandBettingSystem::BetPerHandClicked();
    return;
  }
  // At the maximum: the whole bonus in one press.
  if (OpenPress()) {
    // Only the missing coins are charged, on each hand bet: 5 hands going from 2 coins to 5 cost 5
    // * 3 = 15 on top of the total bet.
    const int cost = HandsBet * (MultiplyMax - MultiplyBet);
    const bool covered = GameStateManagerBehaviour::GetCash() >= GetTotalBet() + cost;
    if (covered) {
      MultiplyBet = MultiplyMax;
      HalvoryAudioManager::PlayBetPerHand(BetPerHand + MultiplyMax);
    }
    // An opened press is closed whether or not the cash covered it; the result is passed on.
    EndPress(covered);
  }
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

void HalvoryWheelBetSystem::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
  UpdateLabels();
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
  SpreadBets(HandsBet, false, -1);
  // Hands beyond HandsBet get 0 coins, so a bonus from an earlier, wider bet does not linger on
  // them.
  for (size_t i = 0; i < MultiplyBets.size(); ++i) MultiplyBets[i] = static_cast<int>(i) < HandsBet ? MultiplyBet : 0;
  if (BetPerHand + MultiplyBet > MaximumBetPerHand) PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  if (HandsBet == NumberOfHandsAvailable && BetPerHand == MaximumBetPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HalvoryWheelBetSystem::BetMax() {
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  MultiplyBet = MultiplyMax;
  UpdateLabels();
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
  RoundServices::Get().PlayBetMaxSound();
  SpreadBets(NumberOfHandsAvailable, false, MaximumBetPerHand);
  // Assigning by the size of Bets gives each hand an entry even if the list was shorter before.
  MultiplyBets.assign(Bets.size(), MultiplyBet);
  if (MultiplyBet > 0) PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

}  // namespace Poker::HalvoryWheel
