/*
 * Turns two events, a scene load and the start of a network poll, into a screen orientation. The
 * listeners live from enable to disable, while the shared instance slot is held from wake to
 * destruction. Both events end in the same landscape call, which looks at the active scene and not
 * at the loaded one.
 */
#include "foundation/startup/AppOrientation.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core {

AppOrientation* AppOrientation::Instance() { return Engine::InstanceSlot<AppOrientation>::Get(); }

void AppOrientation::Awake() { Engine::InstanceSlot<AppOrientation>::Set(this); }

void AppOrientation::OnDestroy() { Engine::InstanceSlot<AppOrientation>::Release(this); }

void AppOrientation::OnEnable() {
  // The listener captures this object, so the handle has to be kept for OnDisable to remove it.
  sceneLoadedListener_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene) SetOrientationBasedOnScene(scene->name());
  });
  pollListener_ = Loading::New::Loader::OnPollNetworkStart.Add([this] { SetLandscapeOrientation(); });
}

void AppOrientation::OnDisable() {
  Engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_);
  Loading::New::Loader::OnPollNetworkStart.Remove(pollListener_);
}

void AppOrientation::SetOrientationBasedOnScene(const std::string& sceneName) {
  if (sceneName == App::GetScene(App::Scenes::Mother)) return;
  SetLandscapeOrientation();
}

void AppOrientation::SetLandscapeOrientation() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // With build index 0 active the result is portrait, with index 3 it is landscape; no active
  // scene at all also counts as landscape.
  const bool atStartup = active && active->buildIndex() == 0;
  Engine::Screen::SetOrientation(atStartup ? Engine::ScreenOrientation::Portrait
                                           : Engine::ScreenOrientation::LandscapeLeft);
}

void AppOrientation::SetPortraitOrientation() { Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait); }

}  // namespace Common::Core
