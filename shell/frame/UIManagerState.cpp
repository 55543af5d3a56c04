/*
 * Follows scene changes for the shell and decides when the in-game interface is hidden, shown and
 * reset. The engine's scene-loaded event and the single-scene GameLoaded event both lead to the
 * coroutine GameWasLoaded, so either way into a game ends in the same steps. The static name tests
 * decide which loaded scenes count.
 */
#include "shell/frame/UIManagerState.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/ui/Camera.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "poker/trainer/light/StopLightBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/paytables/CustomPaysInterface.h"

namespace Common::Core::AppUI {

Engine::Event<> UIManagerState::OnGameLoaded;

namespace {
// The constant is never read: its initialiser registers the clearing at program start. After a
// statics reset, listeners have to subscribe again.
const bool registered = Engine::Statics::Register([] { UIManagerState::OnGameLoaded.Clear(); });
}  // namespace

UIManagerState* UIManagerState::_instance() { return Engine::InstanceSlot<UIManagerState>::Get(); }

// A name without an underscore is looked up whole, because find returns npos and substr then takes
// everything. A name such as X_ROOT fails even if X is a known prefix; the search for ROOT is
// case-sensitive.
bool UIManagerState::IsGameSceneName(std::string_view name) {
  const std::string_view prefix = name.substr(0, name.find('_'));
  return Common::Core::GameData::GetGameFromScenePrefix(prefix) != Common::Core::Game::Null &&
         name.find("ROOT") == std::string_view::npos;
}

bool UIManagerState::IsGameScene(const Engine::Scene& scene) { return IsGameSceneName(scene.name()); }

bool UIManagerState::IsActiveSceneGameScene() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active != nullptr && IsGameScene(*active);
}

bool UIManagerState::IsActiveSceneRootScene() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active != nullptr && active->name().find("ROOT") != std::string::npos;
}

void UIManagerState::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void UIManagerState::OnEnable() {
  // Released only in OnDestroy, not in OnDisable, so _instance() still finds the watcher while it
  // is disabled.
  Engine::InstanceSlot<UIManagerState>::Set(this);
  sceneHandle_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  singleSceneHandle_ = Poker::SingleSceneBehaviour::GameLoaded.Add([this] { StartRoutine(GameWasLoaded()); });
}

void UIManagerState::OnDisable() {
  Engine::SceneManager::sceneLoaded().Remove(sceneHandle_);
  Poker::SingleSceneBehaviour::GameLoaded.Remove(singleSceneHandle_);
}

void UIManagerState::OnDestroy() { Engine::InstanceSlot<UIManagerState>::Release(this); }

void UIManagerState::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode) {
  if (mode == Engine::LoadSceneMode::Additive || scene == nullptr) return;
  // The root test looks at the active scene, the game test at the scene just loaded. A scene that
  // passes neither leaves the interface as it is.
  if (IsActiveSceneRootScene()) {
    DisableUIObjects();
  } else if (IsGameScene(*scene)) {
    StartRoutine(GameWasLoaded());
  }
}

Engine::Routine UIManagerState::GameWasLoaded() {
  co_await Engine::NextFrame();
  Engine::Log::Info(kLoadedLog);
  MatchCameraPosition();
  EnableUIObjects();
  Reset();
  // Raised last, so listeners find the interface switched on and the shell already reset,
  // including whatever a subclass adds in its own Reset.
  OnGameLoaded.Raise();
}

void UIManagerState::EnableUIObjects() {
  if (uiContainerObject) uiContainerObject->SetActive(true);
}

void UIManagerState::DisableUIObjects() {
  if (uiContainerObject) uiContainerObject->SetActive(false);
}

void UIManagerState::MatchCameraPosition() {
  const Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) return;
  const Engine::Vector3 at = camera->gameObject()->position();
  // Only x and y follow the camera: one at (3, 4, -10) puts this object at (3, 4, 0).
  gameObject()->SetPosition({at.x, at.y, 0});
}

void UIManagerState::Reset() {
  if (auto* panel = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance()) panel->Reset();
  if (auto* light = Common::Stoplight::StopLightBehaviour::Instance()) light->Reset();
  AppHooks::Call(InGameUIHooks::leaderboard.Reset);
  if (auto* chooser = Common::Core::UI::CustomPaysInterface::Instance()) chooser->Reset();
  if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->ResetUIElements();
  ResetNonGameElements(false);
}

void UIManagerState::ResetNonGameElements(bool) {
  if (AlertPanel* alert = AlertPanel::Instance()) alert->Reset();
  AppHooks::Call(InGameUIHooks::panels.ResetSideBar);
}

}  // namespace Common::Core::AppUI
