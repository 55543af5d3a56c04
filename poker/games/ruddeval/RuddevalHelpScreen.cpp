/*
 * Resets the flash timer and the page before showing the first page, broadcasts the request to
 * hide ads, and pauses the round only when bPauseOnOpening is set.
 */
#include "poker/games/ruddeval/RuddevalHelpScreen.h"

#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Ruddeval {

void RuddevalHelpScreen::Open(float) {
  bFlashState = true;
  fNextFlashInterval = Engine::Time::time() + fHelpFlashInterval;
  bIsOpen = true;
  iPage = 0;
  ShowPage(0);
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::SollarinHideAds>::Broadcast(0);
  if (bPauseOnOpening) GameStateManagerBehaviour::Pause();
}

}  // namespace Poker::Ruddeval
