/*
 * Ties the UI to two frame phases through one file-wide state, which holds the install flag and
 * the drawer list. Adding a drawer installs both systems first, so a drawer alone is enough to get
 * the UI running.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {
struct State {
  bool installed = false;
  Event<> drawers;
};
State state;
const bool registered = Statics::Register([] { state = State{}; });
}  // namespace

void UISystem::EnsureInstalled() {
  if (state.installed) return;
  state.installed = true;
  Runtime::AddSystem(FramePhase::Input, [] {
    Input::BeginFrame();
    LayoutRebuilder::RebuildAll();
    EventSystem::Process();
  });
  Runtime::AddSystem(FramePhase::Render, [] {
    PrepareFrame();
    state.drawers.Raise();
  });
}

void UISystem::PrepareFrame() {
  // Layout runs again here so that changes made since the input phase, by a click handler for
  // instance, are drawn in the same frame.
  LayoutRebuilder::RebuildAll();
  Selectable::ApplyAllTransitions();
}

EventHandle UISystem::AddDrawer(std::function<void()> drawer) {
  EnsureInstalled();
  return state.drawers.Add(std::move(drawer));
}

void UISystem::RemoveDrawer(EventHandle handle) { state.drawers.Remove(handle); }

}  // namespace Engine
