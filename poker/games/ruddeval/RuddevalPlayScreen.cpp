#include "poker/games/ruddeval/RuddevalPlayScreen.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"

namespace Poker::Ruddeval {

void RuddevalPlayScreen::Draw() {
  // Only a press that could draw is judged, so a stray press outside the wait counts no warning.
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDraw) return PlayScreenInterfaceBehaviour::Draw();
  RuddevalStickyHand* sticky = RuddevalStickyHand::Instance();
  if (sticky != nullptr && !sticky->DoesStickyHandDraw()) return;
  PlayScreenInterfaceBehaviour::Draw();
}

}  // namespace Poker::Ruddeval
