/*
 * Sends the bonus state as the ViltaroBonusEnabled message, from which ViltaroBonus sets
 * bonusActive and switches its banners.
 */
#include "poker/games/viltaro/ViltaroBettingSystem.h"

#include "foundation/PublicMessenger.h"

namespace Poker::Viltaro {

void ViltaroBettingSystem::AnnounceBonus(bool on) {
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::ViltaroBonusEnabled>::Broadcast(on);
}

}  // namespace Poker::Viltaro
