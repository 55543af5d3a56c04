#pragma once
// MotherGameSetup: the builder of the hub's game lists. When it starts it takes the stored view choice, makes a
// grid and a list item for every catalogue entry (in the catalogue's order), applies each entry's availability,
// puts every game in the more-games group and starts the cache tests that move the games on the device to the
// library; then it resets the scroll view and tells the universal hub root that the items are there (the
// loader's wait ends on it), and builds the your-games row.
//
// Your-games row: up to three games on the device, the game history's games first (most recently played
// first), then the other cached games in catalogue order; the free game is added at the end when it is not among
// them. The row is rebuilt after every login and logout, after a download and after games were deleted.
//
// Stored setting "mother_view_type" (0 grid, 1 list): the preferred view, written by every view change.
// Lifecycle: wakes -> Instance; enabled -> login and logout listeners (nothing before the items are built);
// starts -> the build above.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/catalogue/GameConfig.h"
#include "hub/universal/MotherGameData.h"

namespace Common::Mother::Rewrite {

class MotherGameGroup;

class MotherGameSetup : public Engine::Behaviour {
 public:
  enum class ViewType : int { Grid = 0, List = 1 };
  using Data = Universal::App::Game::MotherGameData;
  using Availability = Redesign::App::GameConfig::Availability;

  static constexpr std::string_view kViewTypeKey = "mother_view_type";
  static constexpr int kYourGamesCount = 3;

  ViewType CurrentView = ViewType::Grid;
  bool Initialised = false;
  std::vector<std::shared_ptr<Data>> AllGameDatas;

  // ---- set in the scene
  Engine::Ref<MotherGameGroup> library;
  Engine::Ref<MotherGameGroup> allGames;
  Engine::Ref<Engine::ScrollRect> gamesScrollRect;
  Engine::Prefab gridItemPrefab;  // also the your-games row's item
  Engine::Prefab listItemPrefab;
  Engine::Ref<Engine::GameObject> yourGamesParent;
  Engine::Ref<Engine::Button> gridViewBtn;
  Engine::Ref<Engine::Button> listViewBtn;

  static MotherGameSetup* Instance();
  static ViewType PreferredView();
  static void SetPreferredView(ViewType view);

  // The games on the device that are not hidden, in catalogue order; empty without a builder.
  static std::vector<Data*> GetCachedGames();
  static void RepopulateYourGames();
  // A game's description from the server, handed to its list item.
  static void OnGameInfoReceived(int gameId, const std::string& description);
  static void DeleteGames();
  static void GamesDeleted();

  void OnGameAvailabilityChanged(Common::Core::Game game, Availability availability);
  // At the end of the frame the game list scrolls to its top; one frame later the callback runs.
  void ResetGameParent(std::function<void()> callback) { WaitFrameAndResetGameScrollRect(std::move(callback)); }
  void WaitFrameAndResetGameScrollRect(std::function<void()> callback);
  void SetGridView();
  void SetListView();
  void ViewPressed();

  Data* DataOf(Common::Core::Game game) const;
  bool IsDevUser() const { return isDevUser_; }
  // The games of the your-games row as it was last built, in column order.
  std::vector<Common::Core::Game> YourGames() const;
  // Runs a download of the address on this builder (its routine ends with the hub).
  void RunDownload(const std::string& address, std::function<void(float)> progress, std::function<void(bool)> done);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildItems();
  void ApplyView();
  void ReapplyAvailability();
  Engine::Routine ResetScrollThen(std::function<void()> callback);
  Engine::Routine PopulateYourGames();
  std::vector<Data*> YourGamesCandidates() const;
  void OnLoginChange();

  bool isDevUser_ = false;
  std::vector<Common::Core::Game> yourGames_;
  Engine::RoutineHandle yourGamesRoutine_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Rewrite
