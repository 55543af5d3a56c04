/*
 * Adds a multiplier coin to the hands' bets. The chosen coins per hand are kept in MultiplyBet and
 * what each hand really carries in MultiplyBets, which has one entry for each of the base class's
 * bets. Presses change the choice, SetBet and BetMax spread it over the hands, and the totals and
 * the collection read the spread values.
 */
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::Halvory {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
}  // namespace

// Null when no betting system exists or the current one is of another kind, so callers check
// before use.
HalvoryHandBettingSystem* HalvoryHandBettingSystem::GetInstance() {
  return dynamic_cast<HalvoryHandBettingSystem*>(::Poker::BettingSystem::GetInstance());
}

void HalvoryHandBettingSystem::SetNumberOfHandsAvailable(int count) {
  BasicBetHandBettingSystem::SetNumberOfHandsAvailable(count);
  HandsBet = 1;
  // Sized from Bets, so the base call has to come first.
  MultiplyBets.assign(Bets.size(), 0);
}

void HalvoryHandBettingSystem::SetInitialBet() {
  if (!BetPerHandLabel) {
    BetMax();
    Engine::Log::Info("Bet Max Initial Bet");
  }
  SetBet();
}

int HalvoryHandBettingSystem::GetTotalMultiplyBets() const {
  return std::accumulate(MultiplyBets.begin(), MultiplyBets.end(), 0);
}

// Each hand must hold both the top bet with bonus and the full coins; one hand short of either
// makes it false.
bool HalvoryHandBettingSystem::IsMaxBet() {
  const int top = GetMaximumBetPerHand(true);
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (GetCurrentBetIncludingBonus(static_cast<int>(i)) != top) return false;
    if (i >= MultiplyBets.size() || MultiplyBets[i] != MultiplyMax) return false;
  }
  return true;
}

void HalvoryHandBettingSystem::CollectAllBets() {
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) {
    const size_t i = static_cast<size_t>(hand);
    const int bet = GetCurrentBetIncludingBonus(hand) + (i < MultiplyBets.size() ? MultiplyBets[i] : 0);
    // Bet and coins of a hand are collected as one amount, and a hand with nothing on it is
    // skipped.
    if (bet > 0) Manager::CollectBet(bet);
  }
}

int HalvoryHandBettingSystem::GetTotalBet() {
  return BasicBetHandBettingSystem::GetTotalBet() + GetTotalMultiplyBets();
}

void HalvoryHandBettingSystem::BetPerHandClicked() {
  Engine::Log::Info("Bet Per Hand:", BetPerHand, " MultiplyBet:", MultiplyBet);
  if (OpenPress()) {
    // One step adds a credit on each hand being bet: 3 hands at 5 have a total of 15, so 18
    // credits are needed.
    const bool covered = Manager::GetCash() >= GetTotalBet() + HandsBet;
    bool changed = false;
    // The presses run through one cycle. With a maximum of 5 and one coin the label goes from 1 to
    // 5, then 6 with the coin, then back to 1. Going back to 1 needs no credit check, as it lowers
    // the bet.
    if (BetPerHand < MaximumBetPerHand) {
      if (covered) {
        ++BetPerHand;
        HalvoryAudioManager::PlayBetPerHand(BetPerHand);
        changed = true;
      }
    } else if (MultiplyBet < MultiplyMax) {
      if (covered) {
        ++MultiplyBet;
        HalvoryAudioManager::PlayBetPerHand(BetPerHand + MultiplyBet);
        changed = true;
      }
    } else {
      BetPerHand = 1;
      MultiplyBet = 0;
      HalvoryAudioManager::PlayBetPerHand(1);
      changed = true;
    }
    EndPress(changed);
  }
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

void HalvoryHandBettingSystem::SelectHandsClicked() {
  if (OpenPress()) {
    bool changed = false;
    if (HandsBet < NumberOfHandsAvailable) {
      if (Manager::GetCash() >= GetTotalBet() + BetPerHand + MultiplyBet + BetPerHand * MultiplyBet) {
        ++HandsBet;
        HalvoryAudioManager::PlaySelectHands(HandsBet);
        changed = true;
      }
    } else {
      // From all hands the count wraps to one, which cannot raise the bet, so credits are not
      // checked.
      HandsBet = 1;
      HalvoryAudioManager::PlaySelectHands(1);
      changed = true;
    }
    EndPress(changed);
  }
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

void HalvoryHandBettingSystem::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  onBetMax.Raise(false);
  bBonusBetActive = false;
  UpdateLabels();
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand + MultiplyBet);
  SpreadBets(HandsBet, true, -1);
  // Hands beyond the bet ones are set to 0, or they would keep coins from an earlier, larger bet:
  // 3 of 5 hands with one coin give 1, 1, 1, 0, 0.
  for (size_t i = 0; i < MultiplyBets.size(); ++i) MultiplyBets[i] = static_cast<int>(i) < HandsBet ? MultiplyBet : 0;
  if (HandsBet == NumberOfHandsAvailable && BetPerHand == MaximumBetPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HalvoryHandBettingSystem::BetMax() {
  // The bonus is counted in here, while the spread below is given the plain maximum.
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  MultiplyBet = MultiplyMax;
  UpdateLabels();
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand + MultiplyBet);
  ::Poker::RoundServices::Get().PlayBetMaxSound();
  SpreadBets(NumberOfHandsAvailable, false, MaximumBetPerHand);
  // Stored before the preview message goes out, so a listener that adds up the coins reads the new
  // total.
  MultiplyBets.assign(Bets.size(), MultiplyBet);
  onBetMax.Raise(true);
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

}  // namespace Games::Poker::Halvory
