#pragma once
// GameInfo: one entry of the older game list (AppSetup), set in a scene.
#include <string>
#include <vector>

#include "foundation/catalogue/Game.h"

namespace Common::Core {

class GameInfo {
 public:
  enum class Availability : int { Free = 0, Standard = 1, Hidden = 3 };

  Game game = Game::Null;
  Availability availability = Availability::Standard;
  std::string badge;  // the badge sprite's name
  bool isStreaming = true;
  bool isCached = false;
  std::string rootSceneName;
  std::string bundleName;
  std::vector<std::string> dependencyBundleNames;

  // The catalogue's title and server id of the game.
  std::string GameName() const;
  int GameID() const;

  GameInfo GetCopy() const { return *this; }
  // A changed availability is set and mirrored into the list's copies (AppSetup::UpdateAvailabilityOnDuplicate).
  void UpdateAvailability(Availability newAvailability, bool unused = false);
};

}  // namespace Common::Core
