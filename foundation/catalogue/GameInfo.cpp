/*
 * Answers an entry's title and server id from the catalogue and passes availability changes on to
 * the list.
 */
#include "foundation/catalogue/GameInfo.h"

#include "foundation/catalogue/AppSetup.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core {

std::string GameInfo::GameName() const { return GameData::GetFormattedGameName(game); }

int GameInfo::GameID() const { return GameData::GetGameId(game); }

void GameInfo::UpdateAvailability(Availability newAvailability, bool) {
  if (availability == newAvailability) return;
  availability = newAvailability;
  // The entry keeps its new value even when there is no list.
  if (AppSetup* setup = AppSetup::Instance()) setup->UpdateAvailabilityOnDuplicate(game, newAvailability);
}

}  // namespace Common::Core
