#pragma once
// ThemedSurface: a surface of the app's frames that wears the player's theme (the hub's header band, the game
// frames' bars, the panels' headings). ThemeManager repaints the surface's image with the theme's colour at full
// strength, so each surface carries a fixed dark shade over it: a bright theme then still reads as a frame colour,
// and the frame's light texts keep their contrast on any colour the chooser offers. A surface is made in the colour
// painted last: the default theme's until the first theme is painted, so nothing changes colour at the first
// login, and the theme in force for a surface made later (a pop-up's heading, which no scene load repaints).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

namespace Common::Theme {

// How much of the theme's colour the shade lets through: strong enough to be the player's colour, dark enough for
// cream and gold texts on it (pure red comes out as 115, 0, 0).
inline constexpr float kSurfaceShade = 0.55f;
// Thin accents (rules, edges) take the colour as it is, brighter than the surface they trim.
inline constexpr float kAccentShade = 0;

// The image tagged "Themed", with the shade as its first child (its own texts and buttons come after, over it).
Engine::Image* NewThemedSurface(Engine::GameObject* parent, std::string name, std::string_view sprite,
                                const Engine::UI::Place& place, float shade = kSurfaceShade);
// Tags an image built elsewhere and lays the shade over it.
void MakeThemed(Engine::Image& image, float shade = kSurfaceShade);

}  // namespace Common::Theme
