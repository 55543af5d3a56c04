#pragma once
// PanelLook: the one look of the hub's pop-ups and panels (settings, theme chooser, photo panel, side bar), so
// each builder lists only its own rows: a dimmed backdrop that takes every touch, an opaque framed panel, a gold
// heading, and full-width entry buttons.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Common::Mother::PanelLook {

inline constexpr Engine::Color kPanel = Engine::Color::FromBytes(20, 32, 60);
inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kSoft = Engine::Color::FromBytes(170, 186, 214);
inline constexpr Engine::Color kShade = {0, 0, 0, 0.6f};

// A pop-up's root: fills the screen, with a canvas group and the pop-up loader's close notice.
void PopupRoot(Engine::GameObject& root);
// The dimmed backdrop over the whole parent and, on it, the framed panel of that size; returns the panel.
Engine::GameObject* Panel(Engine::GameObject* parent, Engine::Vector2 size);
Engine::Text* Heading(Engine::GameObject* panel, std::string text);
// A button of the entry list: a wide bar with its label.
Engine::Button* Entry(Engine::GameObject* parent, std::string name, std::string label, const Engine::UI::Place& place,
                      std::string_view sprite = "ui_button_blue");

}  // namespace Common::Mother::PanelLook
