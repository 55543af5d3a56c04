#pragma once
// UIManagerState: the shell's scene watcher. It survives scene loads, hides the in-game interface while a game's
// root scene is the active scene, and once a game scene has loaded (or a single-scene game switched its game type
// in place) it waits one frame, lines itself up with the camera, shows the interface again, puts every shell
// service back to its start state (light panel and light, leaderboard, custom paytable chooser, the older frame,
// the alert panel and the side bar, each when it exists) and raises OnGameLoaded.
//
// A game scene: its name cut at the first "_" is a catalogue game's scene prefix, and the name holds no "ROOT".
// Additive loads (the shell's own scene, pop-ups, the loading screen) change nothing.
//
// Lifecycle: wakes -> kept across loads; enabled -> instance, scene-loaded and GameLoaded listeners; disabled ->
// listeners removed; destroyed -> instance cleared. Subclasses override OnEnable/OnDisable/Reset and call the base.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace Common::Core::AppUI {

class UIManagerState : public Engine::Behaviour {
 public:
  static constexpr const char* kLoadedLog = "On Game Was Loaded";

  static UIManagerState* _instance();
  // Raised once a game scene has loaded and the shell has been reset. Cleared by a statics reset.
  static Engine::Event<> OnGameLoaded;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> uiContainerObject;

  static bool IsGameScene(const Engine::Scene& scene);
  static bool IsGameSceneName(std::string_view name);
  static bool IsActiveSceneGameScene();
  static bool IsActiveSceneRootScene();

  void EnableUIObjects();
  void DisableUIObjects();
  void MatchCameraPosition();
  // The services that are not part of a game (alert panel, side bar); the flag changes nothing.
  void ResetNonGameElements(bool isGameScene);
  // Does nothing: the watcher lives for the whole run.
  void Destroy() {}

  virtual void Reset();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  Engine::Routine GameWasLoaded();

  Engine::EventHandle sceneHandle_, singleSceneHandle_;
};

}  // namespace Common::Core::AppUI
