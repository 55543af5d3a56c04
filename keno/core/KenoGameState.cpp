/*
 * Gives the round states the names that the manager writes in its log lines; the views point at
 * string literals, so they stay valid for the whole run.
 */
#include "keno/core/KenoGameState.h"

namespace Keno {

std::string_view NameOf(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Pick: return "Pick";
    case GameState::Draw: return "Draw";
    case GameState::CollectWinnings: return "CollectWinnings";
    case GameState::Bonus: return "Bonus";
    case GameState::ServerConnection: return "ServerConnection";
  }
  // Reached by a value outside the enum, such as a cast integer.
  return "Unknown";
}

}  // namespace Keno
