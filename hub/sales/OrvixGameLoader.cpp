/*
 * Finds a game's catalogue entry and passes it through activeGameInfo to the completion step,
 * while the scene name helpers work from a config alone.
 */
#include "hub/sales/OrvixGameLoader.h"

#include "engine/core/Log.h"
#include "foundation/catalogue/GameData.h"
#include "hub/app/AppConfig.h"

namespace Common::Orvix {

void OrvixGameLoader::LoadGame(Common::Core::Game game) {
  GameConfig* config = Common::Mother::Redesign::App::AppConfig::FindGame(game);
  if (!config) {
    // This early return leaves activeGameInfo as it was.
    Engine::Log::Error("Game not found ", Common::Core::NameOf(game));
    return;
  }
  activeGameInfo = config;
  // Runs within this call, so activeGameInfo is null again when LoadGame returns.
  OnPollConnectionComplete(true);
}

void OrvixGameLoader::OnPollConnectionComplete(bool) { activeGameInfo = nullptr; }

std::string OrvixGameLoader::GetLoadScene(const GameConfig& config) const {
  // A pending game's root scene goes before that of the config passed in.
  if (config.IsKeno()) return activeGameInfo ? activeGameInfo->RootSceneName() : config.RootSceneName();
  return GetDDBSceneForGame(config);
}

std::string OrvixGameLoader::GetDDBSceneForGame(const GameConfig& config) {
  using Common::Core::GameData;
  if (config.singleScene) return GameData::GetSingleSceneName(config.game, kHands);
  return GameData::GetGameFamilySceneName(config.game, kFamilySuffix, kHands);
}

}  // namespace Common::Orvix
