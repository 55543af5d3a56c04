/*
 * Runs the app's scene changes as routines on one surviving object. Static requests pass
 * FreeLoader, then a whole-scene or game routine takes loadRoutine_, shows the loading screen,
 * loads, waits until the new scene has set itself up, hides the screen and raises
 * OnLoadingComplete. Every way out of such a routine has to free the slot, or later requests are
 * refused. activeGameConfig_ links the loads: a game load records it, follow-up loads need it, and
 * a whole-scene load clears it. Scene-loaded events separately update the scene type, which is
 * shared by the whole file.
 */
#include "foundation/loading/Loader.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/io/Addressables.h"
#include "engine/platform/Application.h"
#include "engine/ui/Camera.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/LoaderInterface.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::Core::Loading::New {

using Common::Streaming::StreamingSceneController;

Engine::Event<> Loader::OnLoadingStart;
Engine::Event<> Loader::OnLoadingComplete;
Engine::Event<> Loader::OnPollNetworkStart;
Engine::Event<> Loader::OnPollNetworkComplete;
Engine::Event<> Loader::OnLoadingScreenOpened;
Engine::Event<> Loader::OnLoadingScreenClosed;
Engine::Event<Engine::Scene*> Loader::OnSceneRequested;
Engine::Event<Loader::SceneType> Loader::OnSceneTypeUpdated;

namespace {

Loader::SceneType currentSceneType = Loader::SceneType::Init;

// Clearing OnLoadingComplete also drops the loader's own slot-freeing listener, which is added in
// Awake, so a loader has to wake after a reset to have it.
const bool registered = Engine::Statics::Register([] {
  currentSceneType = Loader::SceneType::Init;
  Loader::OnLoadingStart.Clear();
  Loader::OnLoadingComplete.Clear();
  Loader::OnPollNetworkStart.Clear();
  Loader::OnPollNetworkComplete.Clear();
  Loader::OnLoadingScreenOpened.Clear();
  Loader::OnLoadingScreenClosed.Clear();
  Loader::OnSceneRequested.Clear();
  Loader::OnSceneTypeUpdated.Clear();
});

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }


// The in-game frame of the loaded game (the shell's GameUIController), or nullptr.
Engine::Component* GameFrame() {
  return AppHooks::Call(AppHooks::shell.GameUIController, static_cast<Engine::Component*>(nullptr));
}

bool IsActiveScene(const std::string& name) {
  const Engine::Scene* active = Loader::ActiveScene();
  return active && active->name() == name;
}

// A whole-scene request for the scene already showing loads nothing; debug builds say so.
bool AlreadyIn(const std::string& target) {
  if (!IsActiveScene(target)) return false;
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("Already in this scene ", target);
  return true;
}

}  // namespace

std::string NameOf(Loader::SceneType type) {
  switch (type) {
    case Loader::SceneType::Init:
      return "Init";
    case Loader::SceneType::Mother:
      return "Mother";
    case Loader::SceneType::GameRoot:
      return "GameRoot";
    case Loader::SceneType::Game:
      return "Game";
    case Loader::SceneType::MemoryFlush:
      return "MemoryFlush";
  }
  // Reached for a number without an enumerator, such as 2, which then reads "2".
  return Engine::Str(static_cast<int>(type));
}

// ---------------------------------------------------------------- lifecycle

Loader* Loader::Instance() { return Engine::InstanceSlot<Loader>::Get(); }
Loader::SceneType Loader::CurrentSceneType() { return currentSceneType; }

void Loader::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  // LoadSceneByName relies on this listener to free the slot when it succeeds. It is added here
  // and removed in OnDestroy, so disabling the loader does not lose it.
  loadingCompleteListener_ = OnLoadingComplete.Add([this] { loadRoutine_ = {}; });
}

void Loader::OnEnable() {
  Engine::InstanceSlot<Loader>::Set(this);
  sceneLoadedListener_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void Loader::Start() { lInterface_ = GetComponent<LoaderInterface>(); }

void Loader::OnDisable() {
  Engine::InstanceSlot<Loader>::Release(this);
  Engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_);
}

void Loader::OnDestroy() { OnLoadingComplete.Remove(loadingCompleteListener_); }

LoaderInterface* Loader::Interface() const {
  // Before Start has stored the reference, the component is looked up on each call.
  if (lInterface_) return lInterface_.Get();
  return GetComponent<LoaderInterface>();
}

bool Loader::IsActive() {
  const Loader* loader = Instance();
  const LoaderInterface* screen = loader ? loader->Interface() : nullptr;
  return screen && screen->progressBarObj && screen->progressBarObj->activeInHierarchy();
}

Loader* Loader::FreeLoader(std::string_view request) {
  Loader* loader = Instance();
  if (!loader) {
    Engine::Log::Error("No loader to ", request);
    return nullptr;
  }
  // A set handle means a load is running; the request is dropped, not queued.
  if (loader->loadRoutine_) {
    Engine::Log::Info("Already loading");
    return nullptr;
  }
  return loader;
}

// The slot is overwritten without a check, so callers must have passed FreeLoader first.
Engine::RoutineHandle Loader::StartInLoadSlot(Engine::Routine load) {
  const Engine::RoutineHandle handle = StartRoutine(std::move(load));
  // A load that ended within its first step has nothing left to hold the slot for.
  if (IsRoutineRunning(handle)) loadRoutine_ = handle;
  return handle;
}

// For the ways out of a load that cannot leave the freeing to OnLoadingComplete.
void Loader::EndLoad() { loadRoutine_ = {}; }

Engine::Scene* Loader::ActiveScene() { return Engine::SceneManager::GetActiveScene(); }

// ---------------------------------------------------------------- whole-scene loads

void Loader::LoadMotherScene(App::Scenes scene, bool bypassMemoryFlush) {
  // Applies to the hub alone. For other scenes, or when no start-up scene is registered, the
  // request goes on to LoadScene, where FreeLoader logs the missing loader.
  if (Instance() == nullptr && scene == App::Scenes::Mother) {
    const std::string startup = Engine::SceneManager::NameOfBuildIndex(App::GetSceneIndex(App::Scenes::Init));
    if (!startup.empty()) {
      Engine::Log::Info("Loader: starting the app on the way to ", App::MotherScene());
      Engine::SceneManager::LoadScene(startup);
      return;
    }
  }
  LoadScene(App::GetScene(scene), bypassMemoryFlush);
}

void Loader::LoadScene(std::string target, bool bypassMemoryFlush) {
  Loader* loader = FreeLoader("load a whole scene");
  // FreeLoader comes first, so a busy loader refuses even a request for the scene already showing.
  if (!loader || AlreadyIn(target)) return;
  // Cleared once the request is accepted; a refused one leaves the active game's record, and with
  // it LoadGameFamily, usable.
  loader->activeGameConfig_.reset();
  loader->StartInLoadSlot(loader->LoadSceneByName(target, bypassMemoryFlush));
}

void Loader::LoadMotherSceneWithCallback(App::Scenes scene, std::function<void()> completionCallback) {
  Loader* loader = FreeLoader("load a whole scene");
  if (!loader) return;
  const std::string target = App::GetScene(scene);
  if (AlreadyIn(target)) {
    if (completionCallback) completionCallback();
    return;
  }
  // The outer routine stays out of the slot, which goes to the inner load. That load has freed it
  // by the time the callback runs, so the callback can request another load.
  loader->StartRoutine(loader->LoadMotherSceneThenCall(target, std::move(completionCallback)));
}

Engine::Routine Loader::LoadMotherSceneThenCall(std::string targetScene, std::function<void()> completionCallback) {
  activeGameConfig_.reset();
  const Engine::RoutineHandle load = StartInLoadSlot(LoadSceneByName(targetScene, true));
  // A load that has already ended is not awaited.
  if (IsRoutineRunning(load)) co_await load;
  // A load that failed has left another scene active; its caller hears nothing, as after a failed game load.
  if (completionCallback && IsActiveScene(targetScene)) completionCallback();
}

Engine::Routine Loader::LoadSceneByName(std::string targetScene, bool bypassMemoryFlush) {
  OnLoadingStart.Raise();
  ShowLoadingScreen(true);
  // Gives the loading screen a frame to appear before the heavier work starts.
  co_await Engine::NextFrame();

  // Must come before the game frame is destroyed, because PostPlayerPoints does nothing without
  // one.
  PostPlayerPoints();
  AppHooks::Call(AppHooks::cardAtlases.UnloadCards);
  if (Engine::Component* frame = GameFrame()) Engine::Destroy(frame->gameObject());
  if (!bypassMemoryFlush) {
    // Replacing every scene with the empty one frees what they held before the next scene is built. Assets held
    // by addressable handles are freed when their handles are released, so nothing else needs collecting.
    if (Engine::AsyncOperationPtr flush = Engine::SceneManager::LoadScene(MemoryFlushSceneName())) {
      co_await Engine::Until([&flush] { return flush->isDone(); });
    }
  }

  Engine::AsyncOperationPtr load = Engine::SceneManager::LoadSceneAsync(targetScene, Engine::LoadSceneMode::Single);
  if (load) {
    co_await Engine::Until([&load] { return load->isDone(); });
  }
  // A load that could not be started counts as failed, like one that ended without success.
  if (!load || !load->succeeded()) {
    Engine::Log::Error("Scene failed to load: ", targetScene);
    ShowLoadingScreen(false);
    // OnLoadingComplete is not raised on failure, so the slot is freed by hand; otherwise each
    // later load would be refused as "Already loading".
    EndLoad();
    co_return;
  }
  co_await Engine::NextFrame();
  // The frame before this wait lets the new scene's objects come up, so that the menu or hub can
  // report its state. The screen stays up until neither is still setting up.
  co_await Engine::While([this] { return LoadedSceneIsSettingUp(); });
  co_await Engine::NextFrame();

  AppHooks::Call(AppHooks::backend.SetActiveScene, targetScene);
  ShowLoadingScreen(false);
  // Raised last, because it also frees the slot.
  OnLoadingComplete.Raise();
}

// ---------------------------------------------------------------- game loads

void Loader::LoadGame(const GameConfig& gameInfo) {
  // Unlike the whole-scene requests, this does not check the active scene, so the current game can
  // be loaded again.
  Loader* loader = FreeLoader("load a game");
  if (!loader) return;
  loader->StartInLoadSlot(loader->LoadGameRoutine(gameInfo, gameInfo.RootSceneName(), true));
}

void Loader::LoadGameFamily(std::string targetScene) {
  Loader* loader = FreeLoader("load a game scene");
  if (!loader) return;
  // A follow-up scene belongs to the game loaded before it; without one there is no game to record or to show.
  if (!loader->activeGameConfig_) {
    Engine::Log::Error("No game is loaded to open ", targetScene, " of");
    return;
  }
  // The recorded game goes in again with a different scene; false skips the atlases and the shell.
  loader->StartInLoadSlot(loader->LoadGameRoutine(*loader->activeGameConfig_, std::move(targetScene), false));
}

// The configuration is taken by value because LoadGameFamily passes the contents of
// activeGameConfig_, which the first line assigns, and because the caller's object may be gone
// before the load ends.
Engine::Routine Loader::LoadGameRoutine(GameConfig gameInfo, std::string targetScene, bool isInitialGameLoad) {
  activeGameConfig_ = gameInfo;
  isLoading_ = true;
  ShowLoadingScreen(true);
  OnLoadingStart.Raise();
  PostPlayerPoints();
  if (LoaderInterface* screen = Interface()) screen->ShowProgressBar();

  if (isInitialGameLoad) co_await LoadCardAtlases(gameInfo);

  Engine::SceneHandle scene = Engine::Addressables::LoadSceneAsync(targetScene, Engine::LoadSceneMode::Single);
  // Polled once a frame, not awaited in one go, so that the progress bar moves.
  while (!scene.isDone()) {
    OnUpdateProgress(scene.progress());
    co_await Engine::NextFrame();
  }
  if (!scene.succeeded()) {
    Engine::Log::Error("Scene failed to load. Backing out");
    ShowLoadingScreen(false);
    // This way out skips OnLoadingComplete too, so both the flag and the slot have to be reset
    // here.
    isLoading_ = false;
    EndLoad();
    co_return;
  }
  // The loop ends without passing on the last value, so the bar gets it here.
  OnUpdateProgress(scene.progress());

  if (isInitialGameLoad) co_await LoadAdditiveType(AdditiveSceneType::GameUI, true, {});
  co_await Engine::NextFrame();

  // Placed after the failure branch, so a game whose scene did not load is not pushed and asks for
  // no advert. Follow-up scenes pass through here as well.
  AppHooks::Call(AppHooks::backend.PushGame, gameInfo.game);
  AppHooks::Call(AppHooks::ads.LoadInterstitialAdIfReady);
  co_await Engine::While([this] { return LoadedSceneIsSettingUp(); });
  co_await Engine::NextFrame();

  AppHooks::Call(AppHooks::backend.SetActiveScene, targetScene);
  ShowLoadingScreen(false);
  isLoading_ = false;
  // Freed before the event, so a listener can request the next load at once, whatever the order of
  // subscription.
  EndLoad();
  OnLoadingComplete.Raise();
}

// The reference stays valid because LoadGameRoutine, which owns the configuration, is suspended
// until this routine ends.
Engine::Routine Loader::LoadCardAtlases(const GameConfig& gameInfo) {
  using Load = AppHooks::CardAtlases::Load;
  const AppHooks::CardAtlases& atlases = AppHooks::cardAtlases;
  std::vector<const Load*> wanted;
  // Spin cards are asked about first, so a game that reports both spin and wilds gets the spin set
  // of three; the other two sets hold two atlases each.
  if (gameInfo.LoadSpinCards()) {
    wanted = {&atlases.LoadSpinCards, &atlases.LoadMainCards, &atlases.LoadMiniCards};
  } else if (gameInfo.LoadWildsCards()) {
    wanted = {&atlases.LoadWildsCards, &atlases.LoadMainCards};
  } else {
    wanted = {&atlases.LoadMainCards, &atlases.LoadMiniCards};
  }
  // The count outlives this routine: an atlas may call back after the loader is gone.
  auto pending = std::make_shared<int>(static_cast<int>(wanted.size()));
  // The count starts at the full number, so an atlas that calls back during its own load cannot
  // end the wait early. With three wanted and one hook unfilled, the count drops from 3 to 2 at
  // once and two callbacks bring it to 0.
  for (const Load* load : wanted) {
    if (*load) {
      (*load)([pending] { --*pending; });
    } else {
      --*pending;
    }
  }
  auto allLoaded = [pending] { return *pending <= 0; };
  // There is no time limit: each atlas hook has to call back once, even on failure, or the load
  // keeps its slot.
  if (!allLoaded()) co_await Engine::Until(allLoaded);
}

// ---------------------------------------------------------------- additive loads

void Loader::LoadAdditiveScene(AdditiveSceneType type, bool unloadImmediate, std::function<void()> callback) {
  Loader* loader = Instance();
  // Started beside any running load, without touching the slot; the caller learns of the end
  // through the callback.
  if (loader) loader->StartRoutine(loader->LoadAdditiveType(type, unloadImmediate, std::move(callback)));
}

void Loader::UnloadAdditiveScene(AdditiveSceneType type) {
  if (Loader* loader = Instance()) loader->StartRoutine(StreamingSceneController::UnloadAdditiveScene(type));
}

Engine::Routine Loader::LoadAdditiveType(AdditiveSceneType type, bool unloadImmediate, std::function<void()> callback) {
  // Pop-ups go through their own loader, and unloadImmediate has no effect on them.
  if (PopupLoader::IsPopup(type)) {
    co_await PopupLoader::LoadPopup(type);
    co_await Engine::NextFrame();
  } else {
    co_await StreamingSceneController::LoadAdditiveScene(type);
    if (unloadImmediate) {
      // The scene gets one frame between load and unload; whatever should outlast it must have
      // left it by then.
      co_await Engine::NextFrame();
      co_await StreamingSceneController::UnloadAdditiveScene(type);
    }
  }
  if (callback) callback();
}

// ---------------------------------------------------------------- scene types

void Loader::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (!scene) return;
  // The loading screen sits in front of whatever the main camera looks at.
  if (const Engine::Camera* camera = Engine::Camera::main()) {
    const Engine::Vector3 view = camera->gameObject()->position();
    const Engine::Vector3 own = gameObject()->position();
    // Just x and y follow the camera; keeping z preserves the loading screen's own depth.
    gameObject()->SetPosition({view.x, view.y, own.z});
  }
  // The type is set before the event, so listeners of OnSceneRequested read the new
  // CurrentSceneType. For an "ADDITIVE" scene the type stays as it was, but the event is still
  // raised.
  SetSceneType(*scene);
  OnSceneRequested.Raise(scene);
}

void Loader::SetSceneType(const Engine::Scene& scene) {
  const std::string& name = scene.name();
  if (Contains(name, "ADDITIVE")) return;
  // Game is the fallback for names that match no test below. The hub and flush scenes need an
  // exact name, while "ROOT" may stand anywhere in it. Init is not assigned here; it is the value
  // from before the first classification.
  SceneType type = SceneType::Game;
  if (name == App::kMotherSceneName) {
    type = SceneType::Mother;
  } else if (Contains(name, "ROOT")) {
    type = SceneType::GameRoot;
  } else if (name == App::kMemoryFlushSceneName) {
    type = SceneType::MemoryFlush;
  }
  currentSceneType = type;
  OnSceneTypeUpdated.Raise(type);
}

// ---------------------------------------------------------------- loading screen, connection poll, points

void Loader::PollConnection(std::function<void(bool)> callback) {
  StartRoutine(ShowLoadingScreenWhilePollingConnection(std::move(callback)));
}

Engine::Routine Loader::ShowLoadingScreenWhilePollingConnection(std::function<void(bool)> callback) {
  OnPollNetworkStart.Raise();
  ShowLoadingScreen(true);
  // Without a poll hook the screen opens and closes in the same step, and the callback still runs.
  if (AppHooks::backend.PollNetwork) {
    const Engine::RoutineHandle poll = AppHooks::backend.PollNetwork();
    if (poll) co_await poll;
  }
  // Hidden before the callback, so a callback that opens the screen again is not undone.
  ShowLoadingScreen(false);
  if (callback) callback(true);
  OnPollNetworkComplete.Raise();
}

// The events follow the request, not the screen: they are raised even when the object has no
// LoaderInterface.
void Loader::ShowLoadingScreen(bool show) {
  LoaderInterface* screen = Interface();
  if (show) {
    if (screen) screen->Show();
    OnLoadingScreenOpened.Raise();
  } else {
    if (screen) screen->Hide();
    OnLoadingScreenClosed.Raise();
  }
}

void Loader::PostPlayerPoints() {
  // The in-game frame marks a loaded game; without it, or with no points since the last post,
  // nothing is sent.
  if (!GameFrame()) return;
  if (AppHooks::Call(AppHooks::backend.GetPointsSinceLastPost, 0) <= 0) return;
  const bool posted = AppHooks::Call(AppHooks::backend.PostStats, false);
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("Posted PlayerPoints update: ", posted);
}

// An empty optional means that the menu or hub has no answer. The menu's answer wins even when it
// is false, and with neither present the scene counts as ready, so the loading waits can end.
bool Loader::LoadedSceneIsSettingUp() const {
  if (const std::optional<bool> menu = AppHooks::Call(AppHooks::shell.GameMenuIsInitialising, std::optional<bool>()))
    return *menu;
  if (const std::optional<bool> hub = AppHooks::Call(AppHooks::hub.MotherIsSettingUp, std::optional<bool>()))
    return *hub;
  return false;
}

void Loader::OnUpdateProgress(float progress) {
  if (LoaderInterface* screen = Interface()) screen->UpdateProgress(progress);
}

}  // namespace Common::Core::Loading::New
