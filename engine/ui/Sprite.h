#pragma once
// A sprite is a picture by name: the renderer draws a picture file of that name when one exists and paints the
// picture procedurally from the name otherwise (cards, backs, buttons, panels; see CardSpriteName.h and
// engine/render/paint/ProceduralSprites.h for the names). Code and tests compare sprites by name.
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace Engine {

// The unstretched margins of a nine-sliced picture, in pixels of its native size.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;      // empty: no sprite (an image then draws a plain quad of its colour)
  Vector2 size;          // native size in pixels (SetNativeSize uses it)
  SpriteBorder border;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite& other) const { return name == other.name; }

  // The sprite of that name with its catalogued size: a registered picture, a procedural name's own size, or a
  // zero size for a name nobody knows (the renderer then draws a placeholder and logs it once).
  static Sprite Named(std::string_view name);
  // Makes `into` the sprite of that name, as Named would, reusing the buffer of its current name.
  static void AssignNamed(Sprite& into, std::string_view name);
};

}  // namespace Engine
