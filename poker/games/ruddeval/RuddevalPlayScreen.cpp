/*
 * Puts the sticky rule between the Draw button and the shared draw, and sets which buttons work
 * during a round.
 */
#include "poker/games/ruddeval/RuddevalPlayScreen.h"

#include "engine/ui/Button.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"

namespace Poker::Ruddeval {

namespace {
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}
}  // namespace

void RuddevalPlayScreen::EnableMoreGamesButtons(float ignored) { PlayScreenInterfaceBehaviour::EnableMoreGamesButtons(ignored); }

void RuddevalPlayScreen::DisableMoreGamesButtons(float) {
  // The parent's version is not called, so just these four buttons change here.
  SetInteractable(buttonMoreGames, false);
  SetInteractable(buttonBigMoreGames, false);
  SetInteractable(buttonSeePays, true);
  SetInteractable(buttonHelp, true);
}

void RuddevalPlayScreen::Draw() {
  // Only a press that could draw is judged, so a stray press outside the wait counts no warning.
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDraw) return PlayScreenInterfaceBehaviour::Draw();
  RuddevalStickyHand* sticky = RuddevalStickyHand::Instance();
  // A refused press ends here and the round goes on waiting for the draw. Without a sticky object,
  // nothing is refused.
  if (sticky != nullptr && !sticky->DoesStickyHandDraw()) return;
  PlayScreenInterfaceBehaviour::Draw();
}

}  // namespace Poker::Ruddeval
