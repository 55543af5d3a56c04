#pragma once
// GameData: the game catalogue. One record per poker game (68; keno games have none), built once in table order,
// the lookups over it, and the bookkeeping of each game's availability, which the hub shows and the server
// changes, kept in the stored settings across runs.
//
// Lookups never fail: a game without a record (a keno game, NULL) gives −1, empty text, an empty list, NULL or,
// for the size, Standard with an error in the log.
//
// Stored settings: "gamemanagementinfo_" + the member's name (an availability code, written only when the code
// changes) and "game_description_" + server id (see GameInformation).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/Game.h"
#include "foundation/catalogue/GameInformation.h"

namespace Common::Core {

class GameData {
 public:
  using Availability = GameInformation::Availability;

  static constexpr int kRecordCount = 68;
  static constexpr std::string_view kAvailabilityKeyPrefix = "gamemanagementinfo_";

  // The records in table order; their addresses stay fixed for the whole run.
  static std::span<GameInformation> GameInfo();
  // The game's record, or nullptr for a game without one.
  static GameInformation* Find(Game game);

  static int GetGameId(Game game);
  // The first record in table order with that server id; NULL when none.
  static Game GetGameFromId(int id);
  static std::string GetFormattedGameName(Game game);
  static std::string GetFormattedGameName(int id);
  static std::string GetAssetBundleName(Game game);
  static std::vector<std::string> GetAssetBundleDependencies(Game game);
  static std::string GetSceneNamePrefix(Game game);
  static std::string GetRootSceneName(Game game);
  // Exact, case-sensitive match; NULL when none.
  static Game GetGameFromScenePrefix(std::string_view prefix);
  static GameSize GetGameSize(Game game);

  // "_" + handCount + "H" for a single scene, + "H_" for a family scene (which the game type's suffix follows).
  static std::string GetSceneNameHandCount(int handCount, bool singleScene);
  // Prefix + "_<hands>H": Glendor_3H.
  static std::string GetSingleSceneName(Game game, int hands);
  // Prefix + "_<hands>H_" + the game type's scene suffix (PokerFamilies::GetSceneNameFamilySuffix of the poker
  // core: "JB" ... "JP", empty for no type): Glendor_3H_JB.
  static std::string GetGameFamilySceneName(Game game, std::string_view gameTypeSuffix, int handCount);

  // The records whose availability is not Hidden.
  static int CountGames();

  // When the hub's configuration starts: the configured availabilities, then the stored ones over them.
  static void InitialiseGameInfo();
  static void SetInitialAvailability();
  static void CheckForUpdatedAvailability();

  static std::string AvailabilityKey(Game game);
  static bool HasUpdatedAvailability(Game game);
  static std::string GetUpdatedAvailability(Game game);
  // The server changed a game's availability: a changed code is stored, an unchanged one stores nothing.
  static void UpdateGameAvailability(Game game, Availability availability);
  static void SaveGameInformation(Game game, std::string_view code);
  // At logout: every hub configuration whose availability differs from its record's takes the record's again.
  static void RevertAvailabilityInAppSetup();
};

}  // namespace Common::Core
