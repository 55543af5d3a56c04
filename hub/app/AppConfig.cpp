/*
 * Keeps the hub's game entries and carries availability changes to whatever depends on them. Awake
 * publishes the instance through which the static lookups reach the entries; without it they give
 * up. SetHiddenGames turns a list of ids into changes of single entries, and each change passes
 * through UpdateGameAvailability to the entry, then GameData, then the hub's game setup.
 */
#include "hub/app/AppConfig.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/platform/Application.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/GameInformation.h"
#include "hub/rewrite/MotherGameSetup.h"

namespace Common::Mother::Redesign::App {

using Common::Core::GameData;

AppConfig* AppConfig::Instance() { return Engine::InstanceSlot<AppConfig>::Get(); }

void AppConfig::Awake() {
  Engine::InstanceSlot<AppConfig>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  // The order counts: InitialiseGameInfo needs the instance set to find the entries, and it
  // applies the stored availabilities, which a later Initialise would overwrite with the scene's.
  for (GameConfig& config : gameConfigs) config.Initialise();
  GameData::InitialiseGameInfo();
}

void AppConfig::OnDestroy() { Engine::InstanceSlot<AppConfig>::Release(this); }

// The result points into gameConfigs, so it must not be kept across a change of that vector's
// size.
GameConfig* AppConfig::FindGame(Common::Core::Game game) {
  AppConfig* catalogue = Instance();
  if (!catalogue) return nullptr;
  auto it = std::find_if(catalogue->gameConfigs.begin(), catalogue->gameConfigs.end(),
                         [game](const GameConfig& config) { return config.game == game; });
  return it == catalogue->gameConfigs.end() ? nullptr : &*it;
}

void AppConfig::SetHiddenGames(std::span<const int> gameIds) { SetAvailabilityForGames(gameIds, Availability::Hidden); }

void AppConfig::SetAvailabilityForGames(std::span<const int> gameIds, Availability availability) {
  AppConfig* catalogue = Instance();
  if (!catalogue) return;
  if (Engine::Application::isDebugBuild()) {
    std::string listed = NameOf(availability);
    for (int id : gameIds) listed += Engine::Str(" ", NameOf(GameData::GetGameFromId(id)), " |");
    Engine::Log::Info(listed);
  }
  // Membership, not position: a game listed twice is simply listed.
  auto listed = [gameIds](int id) { return std::find(gameIds.begin(), gameIds.end(), id) != gameIds.end(); };
  // With ids 3 and 5 to hide, an available 3 becomes hidden, a hidden 5 is left alone and a hidden
  // 7 becomes available. An entry without a record counts as not listed.
  for (GameConfig& config : catalogue->gameConfigs) {
    const Common::Core::GameInformation* record = config.gameInformation();
    const bool inList = record && listed(record->id);
    if (inList && config.CurrentAvailability() != availability) {
      UpdateGameAvailability(&config, availability);
    } else if (!inList && config.CurrentAvailability() == availability) {
      UpdateGameAvailability(&config, Availability::Available);
    }
  }
}

void AppConfig::UpdateGameAvailability(GameConfig* config, Availability availability) {
  if (!config) return;
  config->UpdateAvailability(availability);
  GameData::UpdateGameAvailability(config->game, availability);
  // Told last, so the hub reacts when the entry and GameData already hold the new value.
  if (Rewrite::MotherGameSetup* setup = Rewrite::MotherGameSetup::Instance())
    setup->OnGameAvailabilityChanged(config->game, availability);
}

}  // namespace Common::Mother::Redesign::App
