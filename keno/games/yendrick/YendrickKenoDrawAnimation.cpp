/*
 * Runs the draw as a routine that waits, raises OnChosenDrawn once per ball and then reports
 * completion.
 */
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"

#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno::Yendrick {

void YendrickKenoDrawAnimation::BeginAnimation() {
  const KenoGame* game = KenoGame::Instance();
  // The entries stay empty, as no ball objects are made; the lower bound of 0 keeps a negative
  // count from becoming a huge size.
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  isDrawing_ = true;
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
}

void YendrickKenoDrawAnimation::DrawChosen(int index, int number) {
  (void)index;
  OnChosenDrawn.Raise(number);
}

Engine::Routine YendrickKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, so the list stays the same across the waits; without a current draw it is empty and
  // the loop is skipped.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  for (int position = static_cast<int>(chosen.size()) - 1; position >= 0; --position) {
    co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    DrawChosen(position, chosen[static_cast<size_t>(position)]);
  }
  // isDrawing_ is still true while this runs.
  AnimationComplete();
  isDrawing_ = false;
}

}  // namespace Keno::Yendrick
