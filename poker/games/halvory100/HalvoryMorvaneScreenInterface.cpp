/*
 * Answers See Pays with the button click and a broadcast, so the screen holds no pointer to the
 * window it opens.
 */
#include "poker/games/halvory100/HalvoryMorvaneScreenInterface.h"

#include "foundation/Messenger.h"
#include "poker/core/round/RoundServices.h"

namespace Games::Poker::MorvaneHalvory {

void HalvoryMorvaneScreenInterface::SeePays() {
  ::Poker::RoundServices::Get().PlayButtonClick();
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::OpenSeePayTableInterface>::Broadcast(0.0f);
}

}  // namespace Games::Poker::MorvaneHalvory
