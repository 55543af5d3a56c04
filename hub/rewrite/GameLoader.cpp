/*
 * Takes a game from request to start in stages: catalogue lookup, play rules, connection check,
 * then an online or offline start. The chosen entry waits in activeGameInfo while the loader
 * polls, and OnPollConnectionComplete picks it up and clears it. Each refusal along the way ends
 * the launch, with a log entry, a prompt or an alert where this code provides one.
 */
#include "hub/rewrite/GameLoader.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Addressables.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/HubServices.h"
#include "hub/accounts/SignUpPrompt.h"
#include "hub/app/AppConfig.h"
#include "hub/loading/AddressableLoader.h"
#include "hub/universal/MotherGameData.h"

namespace Common::Mother::Rewrite {

using Common::Core::App;
using Common::Core::Game;
using Common::Core::API::APIInterface;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::Loader;

GameLoader* GameLoader::Instance() { return Engine::InstanceSlot<GameLoader>::Get(); }

void GameLoader::Awake() { Engine::InstanceSlot<GameLoader>::Set(this); }

void GameLoader::OnDestroy() { Engine::InstanceSlot<GameLoader>::Release(this); }

bool GameLoader::IsFreeGame(Game game) { return game == App::FreeGame || game == Game::KenoClassic; }

// Answers the question but can also act: a refused anonymous player gets the sign-up scene opened
// from here, so calling it merely to query a game has a visible effect.
bool GameLoader::IsPlayValid(const GameConfig& config) {
  if (App::IsOrvix()) return true;
  const Common::Core::API::UserDetailsResponse user = APIInterface::GetUser();
  if (user.IsAnon()) {
    if (IsFreeGame(config.game)) return true;
    // The prompt is looked up inside the callback because its instance comes with the scene being
    // loaded.
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::SignUpPrompt, false, [] {
      if (SignUpPrompt* prompt = SignUpPrompt::Instance()) prompt->Initialise(false);
    });
    return false;
  }
  return HubServices::Confirmed();
}

void GameLoader::IsGameFullyCached(const std::string& address, std::function<void(bool)> answer) {
  AddressableLoader::IsFullyCached(address, std::move(answer));
}

void GameLoader::LoadGame(Game game) {
  GameConfig* config = Redesign::App::AppConfig::FindGame(game);
  if (!config) {
    Engine::Log::Error("Game not found ", NameOf(game));
    return;
  }
  // The rules are applied in this overload alone; the one taking a catalogue entry goes straight
  // to the connection check, so a caller using it directly must have settled them.
  if (IsPlayValid(*config)) LoadGame(*config);
}

void GameLoader::LoadGame(GameConfig& config) {
  // Holds one pending launch. If a second comes before the first is answered, it replaces the
  // entry: the first answer then starts the second game, and the later answer finds nullptr and
  // does nothing.
  activeGameInfo = &config;
  Loader* loader = Loader::Instance();
  if (!loader) {
    Engine::Log::Error("GameLoader: no loader to start ", config.FormattedName());
    // No answer will come without a loader, so the pending entry is cleared again.
    activeGameInfo = nullptr;
    return;
  }
  // The answer may arrive after this launcher has gone with its scene; the reference is tested
  // before use, where a bare this would dangle.
  Engine::Ref<GameLoader> self(this);
  loader->PollConnection([self](bool success) {
    if (self) self->OnPollConnectionComplete(success);
  });
}

void GameLoader::LoadFreeGame() { LoadGame(App::FreeGame); }

void GameLoader::OnPollConnectionComplete(bool success) {
  GameConfig* config = activeGameInfo;
  // Cleared before anything starts, so one answer launches at most one game.
  activeGameInfo = nullptr;
  if (!config) return;
  // The poll's result and the present connection state must both be good; if the connection drops
  // in between, the launch takes the offline way.
  if (success && Common::Core::API::Connection::IsConnected()) {
    StartLoad(*config);
    return;
  }
  StartOffline(*config);
}

void GameLoader::StartLoad(const GameConfig& config) {
  // A game whose content this build does not carry cannot be fetched either: the player hears so, as after a
  // failed download, instead of a loading screen that backs out without a word.
  if (!Engine::Addressables::Contains(config.RootSceneName())) {
    Engine::Log::Warning("GameLoader: no content for ", config.FormattedName(), " at ", config.RootSceneName());
    UserAlert::Show(UserAlert::LabelType::Default,
                    Universal::App::Game::MotherGameData::DownloadFailedMessage(config.FormattedName()), true, false,
                    {}, {}, "OK");
    return;
  }
  Loader::LoadGame(config);
}

void GameLoader::StartOffline(const GameConfig& config) {
  // The entry lives in the catalogue for the whole run, so the answer can still start it after the check.
  const GameConfig* entry = &config;
  // The lambda captures the entry and not this, so the answer does not depend on the launcher
  // still being alive.
  IsGameFullyCached(config.RootSceneName(), [entry](bool cached) {
    if (cached) {
      Loader::LoadGame(*entry);
    } else {
      // Content that is only partly downloaded counts as not cached, so it also ends in this
      // alert.
      UserAlert::Show(UserAlert::AlertType::DownloadNoInternet);
    }
  });
}

}  // namespace Common::Mother::Rewrite
