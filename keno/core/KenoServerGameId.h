#pragma once
// KenoServerGameId: the id under which the backend keeps a keno game's sessions and rounds. The catalogue holds
// poker games only, so its lookup gives -1 for every keno game, and a game without an id gets no session: keno's
// rounds could never be posted. Each keno game takes kFirst plus its Game value, clear of the catalogue's ids
// (which stay below 200); the backend must know them by these numbers.
#include "foundation/catalogue/Game.h"
#include "foundation/catalogue/GameData.h"

namespace Keno {

inline constexpr int kFirstKenoServerGameId = 1000;

// The catalogue's id where the game has one (Glendor Keno Draw Poker, a poker game), else the keno id; -1 for Null.
inline int KenoServerGameId(Common::Core::Game game) {
  if (game == Common::Core::Game::Null) return -1;
  const int catalogued = Common::Core::GameData::GetGameId(game);
  return catalogued != -1 ? catalogued : kFirstKenoServerGameId + static_cast<int>(game);
}

}  // namespace Keno
