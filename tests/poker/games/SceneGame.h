#pragma once
// A game's own root scene on a table of its own, against the stand-in backend and services, for untracked play:
// forced deals and outcomes only land in rounds that are not tracked, so tracking is off and there is no session.
// Each game's fixture derives from it and adds its own ways into the table.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/APIInterface.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "tests/poker/core/RoundTable.h"

namespace RoundTest {

class SceneGame {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  StubBackend backend;
  StubServices services;

  // Loads the root scene, lets it settle and starts the player on `credits` of their own (no offline credits).
  // `waitFrames` is how long StepUntil waits by default: the slower shows of a game need more.
  SceneGame(std::string root, Engine::SceneBuilder build, int credits, int waitFrames = 5000) : waitFrames_(waitFrames) {
    Untracked();
    engine.LoadScene(std::move(root), std::move(build));
    Settle(credits);
  }
  // The same for a scene of a registry, opened by its name: `registerScenes` fills the registry (and its seams) in
  // the fresh world first, and the stand-ins then take the place of what it installed.
  SceneGame(std::string_view registered, const std::function<void()>& registerScenes, int credits, int waitFrames = 5000)
      : waitFrames_(waitFrames) {
    registerScenes();
    Untracked();
    engine.LoadScene(registered);
    Settle(credits);
  }
  // The services die with the table: none is left installed for the next.
  ~SceneGame() { Poker::RoundServices::Install(nullptr); }
  SceneGame(const SceneGame&) = delete;
  SceneGame& operator=(const SceneGame&) = delete;

  // Steps until the round reaches `state`, for at most `frames` frames.
  bool StepUntil(GameStateType state, int frames) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool StepUntil(GameStateType state) { return StepUntil(state, waitFrames_); }

 private:
  void Untracked() {
    backend.session = false;
    services.tracking = false;
    APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
  }
  void Settle(int credits) {
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
  }
  int waitFrames_;
};

}  // namespace RoundTest
