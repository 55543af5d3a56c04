#pragma once
// ShellLook: the colours and the label style the shell's frames share, so both frames read as one app.
#include "engine/core/Color.h"
#include "engine/ui/UIBuild.h"

namespace Common::Mother::Universal::Game::ShellLook {

inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(244, 238, 222);
inline constexpr Engine::Color kStrip = Engine::Color(0.02f, 0.05f, 0.10f, 0.80f);

// Bold, shrunk to fit.
inline Engine::UI::TextStyle Style(int size, Engine::Color color = kCream,
                                   Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .bestFit = true};
}

}  // namespace Common::Mother::Universal::Game::ShellLook
