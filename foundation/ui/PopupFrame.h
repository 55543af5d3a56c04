#pragma once
// PopupFrame: what every pop-up of the app is drawn on, so that they look alike: a dimmed backdrop over the whole
// parent that takes the touches meant for the scene, and a w x h panel centred on it. The panel sprite is
// translucent, so a second one ("PanelBacking") lies under it to keep the scene from showing through. The
// pop-up's own rows go on the panel NewPanel hands back.
#include "engine/core/GameObject.h"

namespace Common::PopupFrame {

inline constexpr float kDim = 0.62f;  // how dark the backdrop makes the scene (its alpha)

Engine::GameObject* NewPanel(Engine::GameObject& parent, float w, float h, float dim = kDim);

}  // namespace Common::PopupFrame
