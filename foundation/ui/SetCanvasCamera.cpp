/*
 * Points the canvas on the same object at the main camera, at wake or on each game-loaded event;
 * Awake and OnEnable test FullGame() in opposite senses, so that just one of the two paths acts.
 */
#include "foundation/ui/SetCanvasCamera.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AppHooks.h"
#include "foundation/startup/FullGameResponder.h"

namespace Common::Core::UI {

namespace {
Engine::Event<>* GameLoaded() {
  return AppHooks::Call(AppHooks::shell.OnGameLoadedEvent, static_cast<Engine::Event<>*>(nullptr));
}
}  // namespace

bool SetCanvasCamera::FullGame() { return Common::Init::FullGameResponder::IsFullGame(); }

void SetCanvasCamera::Assign() {
  if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->worldCamera = Engine::Camera::main();
}

void SetCanvasCamera::Awake() {
  if (!FullGame()) Assign();
}

void SetCanvasCamera::OnEnable() {
  if (!FullGame()) return;
  if (Engine::Event<>* loaded = GameLoaded()) gameLoaded_ = loaded->Add([this] { Assign(); });
}

void SetCanvasCamera::OnDisable() {
  // Without a subscription the handle is empty and nothing is removed; clearing it afterwards
  // keeps a second disable from removing it twice.
  if (Engine::Event<>* loaded = GameLoaded(); loaded && gameLoaded_) loaded->Remove(gameLoaded_);
  gameLoaded_ = {};
}

}  // namespace Common::Core::UI
