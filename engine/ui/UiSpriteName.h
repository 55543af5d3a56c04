#pragma once
// The names of the procedural interface pictures (the renderer paints them at the size they are drawn):
//
//   ui_white                 a plain white quad (tinted by the image colour)
//   ui_round, ui_pill        white rounded rectangle / capsule, for tinting
//   ui_circle                white disc
//   ui_button[_<colour>]     a glossy button face; colours: green red blue gold gray purple orange teal
//                            (plain ui_button is blue)
//   ui_panel, ui_panel_light a dark navy panel with a gold rim / a light panel with a grey rim
//   ui_frame                 a white rounded outline
//   ui_felt                  the green baize of a card table
//   ui_glow, ui_shadow       a soft radial glow / a soft drop shadow
//   ui_checkbox, ui_check    a check box and its tick
//   ui_slider_track, ui_slider_fill, ui_slider_handle
//   ui_arrow_left|right|up|down, ui_star
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace Engine {

struct UiSpriteName {
  enum class Kind {
    White, Round, Pill, Circle, Button, Panel, PanelLight, Frame, Felt, Glow, Shadow,
    Checkbox, Check, SliderTrack, SliderFill, SliderHandle, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Star
  };
  Kind kind = Kind::White;
  std::string color;   // buttons only: "blue" when none is named

  static std::optional<UiSpriteName> Parse(std::string_view name);
  Vector2 NativeSize() const;
};

}  // namespace Engine
