#pragma once
// MotherGameData: one game of the hub's lists, with its grid, list and your-games items, its cache state (which
// group its items sit in), its availability, the press of its items (the play rules), and its download.
//
// Owned by the list builder (MotherGameSetup) through a shared pointer; the asynchronous cache tests and the
// items hold it weakly, so an answer that arrives after the hub is gone is dropped.
//
// Cache state: the free game is cached by definition; any other game when nothing of its root scene is left to
// download. A change moves the items between the more-games and library groups and raises onCacheStateChanged.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/GameConfig.h"
#include "hub/universal/MotherGameItem.h"

namespace Common::Mother::Universal::App::Game {

class MotherGameData : public std::enable_shared_from_this<MotherGameData> {
 public:
  using GameConfig = Redesign::App::GameConfig;
  using Availability = GameConfig::Availability;
  using Item = Items::MotherGameItem;

  explicit MotherGameData(GameConfig* config) : Config(config) {}

  Engine::Event<bool> onCacheStateChanged;
  bool IsCached = false;
  GameConfig* Config;
  Engine::Ref<Item> GridItem;
  Engine::Ref<Item> ListItem;
  Engine::Ref<Item> YourGamesItem;  // empty when the game has no row item

  std::string GameName() const { return Config ? Config->FormattedName() : std::string(); }
  Common::Core::Game Game() const { return Config ? Config->game : Common::Core::Game::Null; }
  // The availability last applied.
  Availability GetAvailability() const { return availability_; }

  void UpdateAvailability(Availability availability, bool isDevUser);
  // Gives the game the row item of column index (0..2), made from the grid template when it has none.
  void SetYourGamesItem(int index);
  void SetGameItemsEnabled(bool enabled);
  void SetDevGame(bool dev);
  void OnDescriptionReceived(const std::string& description);
  void MoveGameItemsToLibrary();
  void MoveGameItemsToMoreGames();

  // The cache test; after a post-download test the items' loading display ends. `done` runs after the state
  // has been applied (tests and the builder wait on it).
  void CheckIfCachedAsync(bool isPostDownloadCheck, bool notifyGameSetupOnChange, std::function<void()> done = {});
  void CheckIfVersionCachedAsync(bool notifyGameSetupOnChange, std::function<void()> done = {});
  // Starts the download of the game's content (a press on a game not yet on the device).
  void DownloadGameWithDependencies();
  // The press of one of the game's items.
  void OnGameSelected();

  // "There was a problem adding\n<name> to your library."
  static std::string DownloadFailedMessage(const std::string& gameName);

 private:
  void ApplyCacheState(bool cached, bool notifyGameSetupOnChange);
  void EachItem(const std::function<void(Item&)>& apply) const;
  void OnDownloadFinished(bool succeeded);

  Availability availability_ = Availability::Available;
};

}  // namespace Common::Mother::Universal::App::Game
