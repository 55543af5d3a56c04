#pragma once
// AppSetup: the older game list, a scene component with its entries (set in the scene) and a copy of them made on
// request. Only ResetToDefaults is used from elsewhere (the settings screen's delete-games action).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "foundation/catalogue/GameInfo.h"

namespace Common::Core {

class AppSetup : public Engine::Behaviour {
 public:
  std::vector<GameInfo> gameInfos;
  std::vector<GameInfo> gameInfoCopies;

  // Set when the component wakes.
  static AppSetup* Instance();

  // Every entry's bundle name from the catalogue.
  void SetBundles();
  void DuplicateSelf();
  // The entries, in order.
  std::vector<GameInfo*> GetAllGames();
  // The first entry of the game, or nullptr.
  GameInfo* GetGame(Game game);
  // Asks whether the game's root scene is fully downloaded, keeps the answer in the entry and passes it on.
  void CheckCacheForGame(Game game, std::function<void(bool)> done);
  void UpdateAvailabilityForGame(Game game, GameInfo::Availability availability, bool cached);
  // The entries become the copies made by DuplicateSelf again. The copies stay apart from the entries (a change
  // reaches them only through UpdateAvailabilityOnDuplicate), so a second reset restores them as well.
  void ResetToDefaults();
  // An entry of the game that is not Free becomes Standard.
  void SetAvailabilityAsStandard(Game game);
  // The first copy of the game takes the availability; nothing when no copy was made.
  void UpdateAvailabilityOnDuplicate(Game game, GameInfo::Availability availability);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Core
