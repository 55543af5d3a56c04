#pragma once
// AppConfig: the hub's game catalogue, one configuration entry per game the hub offers (set in the scene, in the
// order the hub builds its items). It lives on the start-up scene's object and survives every scene load: the
// hub scene is built again on every visit, the catalogue once per run.
//
// When it wakes: Instance, kept across loads, every entry back to its scene availability, then the static
// catalogue joins its records to the entries and applies the availabilities stored by earlier runs
// (GameData::InitialiseGameInfo, which finds the entries through AppHooks::hub.FindGame).
//
// The server's hidden list (SetHiddenGames) leaves exactly the listed games hidden: a listed game not yet hidden
// is hidden, a hidden game the list leaves out is available again, and entries that already match are left
// alone, so only real changes reach the static catalogue (which stores them) and the hub's lists.
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Mother::Redesign::App {

class AppConfig : public Engine::Behaviour {
 public:
  using Availability = GameConfig::Availability;

  // ---- set in the scene
  std::vector<GameConfig> gameConfigs;

  // The catalogue component, set when it wakes; nullptr before and after.
  static AppConfig* Instance();

  // The first entry of the game; nullptr when there is none or no catalogue component.
  static GameConfig* FindGame(Common::Core::Game game);
  // Applies the server's hidden list (server game ids); nothing without a catalogue component. Ids that match no
  // entry are ignored, and an id listed twice counts once.
  static void SetHiddenGames(std::span<const int> gameIds);
  // Sets the entry's availability, updates the static catalogue and tells the hub's list builder. Nothing for no
  // entry.
  static void UpdateGameAvailability(GameConfig* config, Availability availability);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void SetAvailabilityForGames(std::span<const int> gameIds, Availability availability);
};

}  // namespace Common::Mother::Redesign::App
