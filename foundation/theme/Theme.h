#pragma once
// Theme: a player's colour theme as the cloud profile stores it (background index, preset index or -1, and a
// colour of three channels). The cloud profile store and the hub's theme chooser use this record.
#include "engine/io/Json.h"

#include "engine/core/Color.h"

namespace Common::Theme {

struct Theme {
  int backgroundIndex = 0;
  int presetIndex = -1;
  int colorR = 255;
  int colorG = 0;
  int colorB = 0;

  // Each channel's low 8 bits over 255, alpha 1 (a stored 300 paints as 44).
  Engine::Color PaintColour() const {
    auto channel = [](int value) { return static_cast<float>(value & 0xFF) / 255.0f; };
    return {channel(colorR), channel(colorG), channel(colorB), 1.0f};
  }
  bool operator==(const Theme&) const = default;

  // Stored in this order (ThemeManager).
  ENGINE_JSON_RECORD_IN_ORDER(Theme, backgroundIndex, presetIndex, colorR, colorG, colorB)
};

}  // namespace Common::Theme
