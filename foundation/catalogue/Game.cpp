/*
 * Gives a game's name from the table, or its number when it isn't a member.
 */
#include "foundation/catalogue/Game.h"

#include "engine/core/Str.h"

namespace Common::Core {

std::string NameOf(Game game) {
  if (IsGameMember(game)) return std::string(kGameNames[static_cast<size_t>(game)]);
  return Engine::Str(static_cast<int32_t>(game));
}

}  // namespace Common::Core
