/*
 * Turns a picture name into a kind, plus a colour for buttons, and a kind into its size. Both
 * directions read the same table by linear search, except that buttons are handled apart because
 * many names share one kind and one size. Matching is exact and case-sensitive, and an unknown
 * name gives nullopt instead of a default picture.
 */
#include "engine/ui/UiSpriteName.h"

#include <array>

namespace Engine {

namespace {
struct Entry {
  std::string_view name;
  UiSpriteName::Kind kind;
  Vector2 size;
};
// Keep the count equal to the rows: too many rows do not compile, while too few leave blank
// entries whose empty name Parse would match.
constexpr std::array<Entry, 20> kEntries = {{
    {"ui_white", UiSpriteName::Kind::White, {32, 32}},
    {"ui_round", UiSpriteName::Kind::Round, {64, 64}},
    {"ui_pill", UiSpriteName::Kind::Pill, {120, 40}},
    {"ui_circle", UiSpriteName::Kind::Circle, {64, 64}},
    {"ui_panel", UiSpriteName::Kind::Panel, {400, 300}},
    {"ui_panel_light", UiSpriteName::Kind::PanelLight, {400, 300}},
    {"ui_frame", UiSpriteName::Kind::Frame, {200, 200}},
    {"ui_felt", UiSpriteName::Kind::Felt, {1280, 720}},
    {"ui_glow", UiSpriteName::Kind::Glow, {128, 128}},
    {"ui_shadow", UiSpriteName::Kind::Shadow, {128, 128}},
    {"ui_checkbox", UiSpriteName::Kind::Checkbox, {40, 40}},
    {"ui_check", UiSpriteName::Kind::Check, {40, 40}},
    {"ui_slider_track", UiSpriteName::Kind::SliderTrack, {200, 16}},
    {"ui_slider_fill", UiSpriteName::Kind::SliderFill, {200, 16}},
    {"ui_slider_handle", UiSpriteName::Kind::SliderHandle, {32, 32}},
    {"ui_arrow_left", UiSpriteName::Kind::ArrowLeft, {48, 48}},
    {"ui_arrow_right", UiSpriteName::Kind::ArrowRight, {48, 48}},
    {"ui_arrow_up", UiSpriteName::Kind::ArrowUp, {48, 48}},
    {"ui_arrow_down", UiSpriteName::Kind::ArrowDown, {48, 48}},
    {"ui_star", UiSpriteName::Kind::Star, {64, 64}},
}};
constexpr std::array<std::string_view, 8> kButtonColors = {"green", "red", "blue", "gold",
                                                           "gray", "purple", "orange", "teal"};
constexpr Vector2 kButtonSize{200, 64};
}  // namespace

std::optional<UiSpriteName> UiSpriteName::Parse(std::string_view name) {
  for (const Entry& e : kEntries)
    if (e.name == name) return UiSpriteName{e.kind, {}};
  if (name == "ui_button") return UiSpriteName{Kind::Button, "blue"};
  if (name.starts_with("ui_button_")) {
    // Drops the ten characters of the prefix, so "ui_button_red" leaves "red". A bare "ui_button_"
    // leaves nothing, matches no colour and ends in nullopt.
    name.remove_prefix(10);
    for (auto color : kButtonColors)
      if (color == name) return UiSpriteName{Kind::Button, std::string(color)};
  }
  return std::nullopt;
}

Vector2 UiSpriteName::NativeSize() const {
  // Button has no row in the table, so without this test it would get the 32 by 32 fallback.
  if (kind == Kind::Button) return kButtonSize;
  for (const Entry& e : kEntries)
    if (e.kind == kind) return e.size;
  return {32, 32};
}

}  // namespace Engine
