/*
 * Builds its own state object for CollectWinnings and leaves every other state to the base class,
 * through one factory override.
 */
#include "keno/games/obrellan/ObrellanKenoGameStateManager.h"

#include "keno/games/obrellan/CollectWinsObrellanKenoGameState.h"

namespace Keno::Obrellan {

std::shared_ptr<KenoGameState> ObrellanKenoGameStateManager::MakeState(GameState state) {
  if (state == GameState::CollectWinnings) return std::make_shared<CollectWinsObrellanKenoGameState>();
  return YendrickKenoGameStateManager::MakeState(state);
}

}  // namespace Keno::Obrellan
