/*
 * Blocks card touches by asking the betting system whether a bonus round is on, and spreads a
 * changed bet to listeners, base view and texts.
 */
#include "poker/games/morkesh/Morkesh_hand.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"

namespace Poker::Morkesh {

void Morkesh_hand::Click(int slot) {
  if (Morkesh_BettingSystem::InBonusRound()) return;
  Hand::Click(slot);
}

void Morkesh_HandInterface::SetCurrentBet(int bet) {
  using P = Common::Core::PublicMessengerMessageType;
  // Listeners get the full bet, 6, where both texts read 5.
  Common::Core::PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  BaseSetCurrentBet(bet);
  const std::string shown = std::to_string(ShownBet(bet));
  if (Engine::Text* gold = textGoldBet.Get()) gold->text = shown;
  if (Engine::Text* silver = textSilverBet.Get()) silver->text = shown;
}

}  // namespace Poker::Morkesh
