#pragma once
// SideBarLayout: the scene data of the side bar and the settings panel it shows, as one kept canvas that the hub
// scene carries (a copy built by a later hub load destroys itself; the first one lives on across every scene).
//
// Layout (1280x720 reference): the MORE button in the header band left of the tabs; the blocker over the whole
// screen; the sliding panel of 420 along the right edge (hidden just beyond it) with its title, close button and
// the entry list (online) or the offline notice with its website link and reconnect entry; the settings panel in
// the middle of the screen above all of it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Mother::SideBarLayout {

inline constexpr const char* kRootName = "SideBar";
inline constexpr int kSortingOrder = 600;
inline constexpr float kPanelWidth = 420;

// Adds the side bar's canvas to the scene and answers it. The phone's side bar (MobileSideBarInterface) adds the
// MY SCORE and ABOUT entries that open the phone frame's my-score and about panels.
Engine::GameObject* Build(Engine::Scene& scene, bool phone = false);

}  // namespace Common::Mother::SideBarLayout
