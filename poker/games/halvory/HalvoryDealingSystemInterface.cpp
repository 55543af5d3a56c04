/*
 * Gathers the bets of the hands in view and sends them out as one total and two low-to-high
 * ranges, with and without the bonus. The multiplier coins go into the total alone. Without this
 * family's betting system the base class's previews run instead.
 */
#include "poker/games/halvory/HalvoryDealingSystemInterface.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Games::Poker::Halvory {

void HalvoryDealingSystemInterface::UpdateBetPreviews_Custom() {
  using Common::Core::MessengerMessage;
  using M = Common::Core::MessengerMessageType;
  HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  if (bets == nullptr) {
    StandardBetPreviews();
    return;
  }
  if (HandInterfaces.empty()) GetHandInterfaces();
  int sum = 0;
  int lowest = 9999, highest = -1, lowestPlain = 9999, highestPlain = -1;
  // A hand that bets 0 still counts here and pulls the low end of its range down to 0.
  for (const Engine::Ref<::Poker::HandInterfaceBehaviour>& view : HandInterfaces) {
    if (!view) continue;
    const int hand = view->GetHandIndex();
    const int d = bets->GetCurrentBetIncludingBonus(hand);
    const int e = bets->GetCurrentBet(hand);
    sum += d;
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
    lowestPlain = std::min(lowestPlain, e);
    highestPlain = std::max(highestPlain, e);
  }
  if (logHandsBet) {
    Engine::Log::Info("Total Bet:", sum);
    Engine::Log::Info("Total Bet is ", sum);
  }
  // Added after the ranges are taken: two hands betting 5 with one coin each send a total of 12,
  // while the range stays 5 to 5.
  sum += bets->GetTotalMultiplyBets();
  MessengerMessage<M::NewTotalBet>::Broadcast(sum);
  MessengerMessage<M::NewTotalDisplayBet>::Broadcast(std::to_string(sum));
  MessengerMessage<M::UpdatePayTable>::Broadcast(std::vector<int>{lowest, highest});
  MessengerMessage<M::UpdatePayTableWithoutBonus>::Broadcast(std::vector<int>{lowestPlain, highestPlain});
}

}  // namespace Games::Poker::Halvory
