#pragma once
// Loader: the one place through which the app changes scenes. It lives in the start-up scene, survives every
// scene change and does three kinds of load:
//   - whole-scene loads (the hub), through the empty memory-flush scene "MemoryUnload" unless told not to;
//   - game loads: the card atlases the game needs, its root scene by address with a progress bar and, on the
//     first load of a game, the additive in-game shell scene "GameUI_Poker";
//   - additive loads of pop-ups and additive scenes on top of the current scene.
// It also shows and hides the loading screen (LoaderInterface on its own object), polls the connection behind it,
// classifies every loaded scene and announces all of this through its static events.
//
// One load slot: while a whole-scene or game load runs (LoadRoutine is set) another is refused with "Already
// loading". Additive loads and connection polls neither check nor take the slot.
//
// Lifecycle: wakes -> keeps its object alive, listens to its own OnLoadingComplete (frees the slot); enabled ->
// Instance, scene-loaded reaction; disabled -> both undone; first frame -> finds its LoaderInterface.
// The services of the areas above (card atlases, shell, hub, backend, adverts) are reached through AppHooks.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/loading/LoaderInterface.h"
#include "foundation/loading/StreamingSceneController.h"
#include "foundation/startup/App.h"

namespace Common::Core::Loading::New {

class Loader : public Engine::Behaviour {
 public:
  using GameConfig = Mother::Redesign::App::GameConfig;
  using AdditiveSceneType = Common::Streaming::StreamingSceneController::AdditiveSceneType;

  enum class SceneType : int { Init = 0, Mother = 1, GameRoot = 3, Game = 4, MemoryFlush = 5 };

  // Listeners run in the order they subscribed; raising with none does nothing. Cleared by a statics reset.
  static Engine::Event<> OnLoadingStart;
  static Engine::Event<> OnLoadingComplete;
  static Engine::Event<> OnPollNetworkStart;
  static Engine::Event<> OnPollNetworkComplete;
  static Engine::Event<> OnLoadingScreenOpened;
  static Engine::Event<> OnLoadingScreenClosed;
  static Engine::Event<Engine::Scene*> OnSceneRequested;
  static Engine::Event<SceneType> OnSceneTypeUpdated;

  // The enabled loader, or nullptr.
  static Loader* Instance();
  // The type of the last classified scene; Init before any.
  static SceneType CurrentSceneType();

  static bool Enabled() { return Instance() != nullptr; }
  // A loader exists and its progress bar is active in the hierarchy.
  static bool IsActive();

  // The first load of a game: its root scene (the configuration's RootSceneName) by address, the card atlases of
  // its record, the in-game shell, the history and the interstitial check.
  static void LoadGame(const GameConfig& gameInfo);
  // A follow-up load of another scene of the active game (a hand-count or family scene): no atlases, no shell.
  static void LoadGameFamily(std::string targetScene);
  // A scene opened by itself (the desktop app's --scene) has no loader, which lives in the start-up scene: there
  // the way to the hub is the app's own start (the start-up scene, build index 0, when one is registered), which
  // brings up the loader, the backend and the rest and then opens the hub.
  static void LoadMotherScene(App::Scenes scene, bool bypassMemoryFlush);
  // The same for a whole scene by name.
  static void LoadScene(std::string sceneName, bool bypassMemoryFlush);
  // The same without the memory-flush scene, then the callback (at once when the scene is already active; never
  // when the load is refused).
  static void LoadMotherSceneWithCallback(App::Scenes scene, std::function<void()> completionCallback);
  // A pop-up or an additive scene on top of the current scene; nothing at all without a loader.
  static void LoadAdditiveScene(AdditiveSceneType type, bool unloadImmediate, std::function<void()> callback);
  static void UnloadAdditiveScene(AdditiveSceneType type);
  // Classifies a loaded scene and announces its type (not for scenes whose name contains "ADDITIVE").
  static void SetSceneType(const Engine::Scene& scene);

  // Polls the connection behind the loading screen, then calls the callback, always with true: a caller that
  // needs to know whether the server answered reads the connection check's state.
  void PollConnection(std::function<void(bool)> callback);
  virtual Engine::Routine ShowLoadingScreenWhilePollingConnection(std::function<void(bool)> callback);
  void ShowLoadingScreen(bool show);
  void PostPlayerPoints();
  void RunGameCompleteTasks() { PostPlayerPoints(); }
  // The newly loaded scene has not finished setting itself up (the in-game menu, else the hub root).
  bool LoadedSceneIsSettingUp() const;
  void OnUpdateProgress(float progress);
  static Engine::Scene* ActiveScene();
  static std::string MemoryFlushSceneName() { return App::GetScene(App::Scenes::MemoryFlush); }

  bool IsLoading() const { return isLoading_; }
  bool IsLoadSlotTaken() const { return static_cast<bool>(loadRoutine_); }
  const std::optional<GameConfig>& ActiveGameConfig() const { return activeGameConfig_; }
  LoaderInterface* Interface() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The loader that takes a whole-scene or game request; nullptr (with the reason in the log: no loader, or
  // "Already loading") when the request is refused.
  static Loader* FreeLoader(std::string_view request);
  // Starts the load in the one load slot, which it holds while it runs.
  Engine::RoutineHandle StartInLoadSlot(Engine::Routine load);
  Engine::Routine LoadSceneByName(std::string targetScene, bool bypassMemoryFlush);
  Engine::Routine LoadMotherSceneThenCall(std::string targetScene, std::function<void()> completionCallback);
  Engine::Routine LoadGameRoutine(GameConfig gameInfo, std::string targetScene, bool isInitialGameLoad);
  Engine::Routine LoadCardAtlases(const GameConfig& gameInfo);
  Engine::Routine LoadAdditiveType(AdditiveSceneType type, bool unloadImmediate, std::function<void()> callback);
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  void EndLoad();

  bool isLoading_ = false;
  Engine::RoutineHandle loadRoutine_;
  std::optional<GameConfig> activeGameConfig_;
  Engine::Ref<LoaderInterface> lInterface_;
  Engine::EventHandle loadingCompleteListener_;
  Engine::EventHandle sceneLoadedListener_;
};

std::string NameOf(Loader::SceneType type);

}  // namespace Common::Core::Loading::New
