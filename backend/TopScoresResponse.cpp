/*
 * Looks up a score entry's game name by its parsed id.
 */
#include "backend/TopScoresResponse.h"

#include "foundation/catalogue/GameData.h"

namespace Common::Core::API {

std::string TopScoreEntry::GameName() const { return GameData::GetFormattedGameName(GameId()); }

}  // namespace Common::Core::API
