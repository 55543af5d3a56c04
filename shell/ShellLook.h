#pragma once
// ShellLook: the colours and label styles that the shell's scene builders share (both frames, the chooser, the
// paytable choosers, help), so every window of the shell reads as one family over the tables.
#include "engine/core/Color.h"
#include "engine/ui/UIBuild.h"

namespace Common::Core::UI::ShellLook {

inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(244, 238, 222);
// The translucent strip under the frame's header and panels.
inline constexpr Engine::Color kStrip = Engine::Color(0.02f, 0.05f, 0.10f, 0.80f);
// The dark sheet under a full-screen window, nearly opaque so the table does not show through.
inline constexpr Engine::Color kSheet = Engine::Color(0.02f, 0.05f, 0.10f, 0.94f);

// Bold, shrunk to fit, optionally with the soft shadow of labels on buttons.
inline Engine::UI::TextStyle Label(int size, Engine::Color color = kCream,
                                   Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, bool shadow = false) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = shadow};
}

// The frames' plain label.
inline Engine::UI::TextStyle Style(int size, Engine::Color color = kCream,
                                   Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return Label(size, color, align);
}

}  // namespace Common::Core::UI::ShellLook
