#pragma once
// PokerFamilies: the game type of every paytable family, whether it plays with wild deuces, and each type's
// display name and scene-name suffix (a game-type scene is named prefix + hand count + "H_" + suffix).
// Stateless apart from the constant DeucesGames.
#include <array>
#include <string>
#include <string_view>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"

namespace Poker {

class PokerFamilies {
 public:
  static constexpr std::array<GameType, 2> DeucesGames = {GameType::Deuces, GameType::DeucesWildBonus};

  // The family's game type. A value that is no family logs the error "Game family: <value> not added to type
  // check" on every call and gives None (no wild cards, empty name and suffix), so callers carry on.
  static GameType GetGameType(GameFamily family);
  static bool IsDeucesGame(GameFamily family);

  // "Jacks or Better" ... "Joker Poker", upper case when asked; empty for None and any other value.
  static std::string GetFormattedFamilyName(GameType game, bool useCapitals);
  // "JB" ... "JP"; empty for None and any other value.
  static std::string_view GetSceneNameFamilySuffix(GameType gameFamily);
};

}  // namespace Poker
