/*
 * Opens the help at a page picked from the state of the round.
 */
#include "poker/games/fennoch/FennochHelpScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Fennoch {

namespace {
using Manager = Poker::GameStateManagerBehaviour;
}

void FennochHelpScreen::Open(float) {
  bIsOpen = true;
  fNextFlashInterval = Engine::Time::time() + fHelpFlashInterval;
  const bool betweenRounds = Manager::GetState() == Poker::GameStateType::WaitingForDeal;
  const int last = static_cast<int>(helpPages.size()) - 1;
  // With 4 pages and an index of 5 this gives 3; with no pages last is -1 and the outer max gives
  // 0.
  iPage = std::max(0, std::min(betweenRounds ? 0 : firstMidGamePageIndex, last));
  ShowPage(iPage);
  if (bPauseOnOpening) Manager::Pause();
}

}  // namespace Poker::Fennoch
