#pragma once
// GameLoader: the hub's launcher. A launch finds the game's catalogue entry, applies the play rules, then has
// the loader check the connection behind its loading screen; with the backend reachable the loader loads the
// game, otherwise the offline start loads it only when nothing of it is left to download.
//
// Play rules (IsPlayValid), first match wins: the sales edition plays everything; an anonymous account plays
// only the two free games (any other opens the sign-up prompt); a registered account needs a confirmed address.
// No connection is needed for the rules.
//
// A game whose root scene this build does not carry ends, when started, in the text of a failed download.
//
// Virtual operations in slot order: LoadGame (Game), OnPollConnectionComplete. Lives in the hub scene.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Mother::Rewrite {

class GameLoader : public Engine::Behaviour {
 public:
  using GameConfig = Redesign::App::GameConfig;

  // The game whose start waits for the connection check, or nullptr.
  GameConfig* activeGameInfo = nullptr;

  static GameLoader* Instance();
  static bool IsFreeGame(Common::Core::Game game);
  static bool IsPlayValid(const GameConfig& config);
  // True when nothing is left to download for the address; answers on a later frame.
  static void IsGameFullyCached(const std::string& address, std::function<void(bool)> answer);

  virtual void LoadGame(Common::Core::Game game);
  virtual void OnPollConnectionComplete(bool success);
  void LoadGame(GameConfig& config);
  void LoadFreeGame();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartOffline(const GameConfig& config);
  void StartLoad(const GameConfig& config);
};

}  // namespace Common::Mother::Rewrite
