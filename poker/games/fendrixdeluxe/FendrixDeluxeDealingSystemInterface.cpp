/*
 * Broadcasts the bet totals and the pay table bets, and picks the face object for a dealt card.
 * The bets are read afresh from the hand views on each update, while the choice of face depends on
 * the bonus game's state, the hand index and the round state.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeDealingSystemInterface.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"

namespace Poker::FendrixDeluxe {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

void FendrixDeluxeDealingSystemInterface::UpdateBetPreviews_Custom() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  if (HandInterfaces.empty()) GetHandInterfaces();
  // The start values lie outside the expected bets, so the first view replaces both.
  int sum = 0, smallest = 9999, largest = -1;
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (!view) continue;
    const int bet = bets->GetCurrentBetIncludingBonus(view->GetHandIndex());
    sum += bet;
    smallest = std::min(smallest, bet);
    largest = std::max(largest, bet);
  }
  MessengerMessage<M::NewTotalBet>::Broadcast(sum);
  // The bonus bet goes on once, not once per view: with a sum of 50 and a bonus bet of 5 the
  // display reads 55, while NewTotalBet carries 50.
  const int shown = bets->IsBonusBetActive() ? sum + bets->GetBonusBetPerHand() : sum;
  MessengerMessage<M::NewTotalDisplayBet>::Broadcast(std::to_string(shown));
  // Equal bets give a single entry: hands at 5 and 10 send {5, 10}, hands all at 5 send {5}.
  const std::vector<int> list = smallest < largest ? std::vector<int>{smallest, largest} : std::vector<int>{smallest};
  MessengerMessage<M::UpdatePayTable>::Broadcast(list);
  MessengerMessage<M::UpdatePayTableWithoutBonus>::Broadcast(list);
}

Engine::GameObject* FendrixDeluxeDealingSystemInterface::GetFrontSprite(const Card& card, int handIndex) {
  const FendrixDeluxeBonusGame* bonus = FendrixDeluxeBonusGame::Instance();
  // NormalHands() is the index of the first bonus hand, which falls through to the standard face.
  if (bonus != nullptr && bonus->BonusHandsCount > FendrixDeluxeBonusGame::kManyHands &&
      bonus->bonusState != FendrixDeluxeBonusGame::State::Idle && handIndex != bonus->NormalHands()) {
    return CopyOfFace(FaceIndex(card, false), true);
  }
  const BettingSystem* bets = BettingSystem::GetInstance();
  const GameStateType state = GameStateManagerBehaviour::GetState();
  const bool wild = bets != nullptr && bets->bUseWildcards && (state == GameStateType::Dealing || state == GameStateType::Drawing);
  return CopyOfFace(FaceIndex(card, wild), false);
}

}  // namespace Poker::FendrixDeluxe
