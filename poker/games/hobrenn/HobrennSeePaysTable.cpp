/*
 * Shuts the window in Awake; an unset window reference is simply skipped.
 */
#include "poker/games/hobrenn/HobrennSeePaysTable.h"

#include "engine/core/GameObject.h"

namespace Poker::Hobrenn {

void HobrennSeePaysTable::Awake() {
  if (Engine::GameObject* shut = window.Get()) shut->SetActive(false);
}

}  // namespace Poker::Hobrenn
