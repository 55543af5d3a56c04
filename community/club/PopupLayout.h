#pragma once
// PopupLayout: the parts every players-club and support pop-up is drawn with, so that they look alike: a dimmed
// backdrop that takes the touches meant for the scene, an opaque panel with a gold heading, themed buttons and
// plain text lines. Each builder stays a short, flat list of its own rows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Community::PopupLayout {

inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(244, 238, 222);
inline constexpr Engine::Color kMuted = Engine::Color::FromBytes(180, 192, 210);
inline constexpr Engine::Color kBand = Engine::Color(1, 1, 1, 0.06f);

// Fills the root (with a canvas group), dims the scene and adds a w x h panel headed by `heading`; the panel.
Engine::GameObject* Panel(Engine::GameObject& root, float w, float h, const std::string& heading);
// A button with a ThemeButton on it.
Common::Theme::ThemeButton* ThemedButton(Engine::GameObject* parent, const std::string& name, std::string_view sprite,
                                         const std::string& label, const Engine::UI::Place& place, int labelSize = 24);
// A line of text; server or player text is drawn as written (no tags) when `plain`.
Engine::Text* Line(Engine::GameObject* parent, const std::string& name, const std::string& text,
                   const Engine::UI::Place& place, int size, Engine::Color color = kCream, bool plain = false,
                   Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter);
// A preview scene: a camera, a canvas (handed back) and the hub's felt on it, for a pop-up to be placed over.
void PreviewBackdrop(Engine::Scene& scene, Engine::GameObject*& canvas);

}  // namespace Common::Community::PopupLayout
