#pragma once
// GlassCards: the royal flush fanned over a game's face (its glass), as the hub's tiles show it. A game's face in
// this build is the stand-in picture (a plain coloured panel); without the cards over it, the chooser and the
// game's about window showed an empty card where the hub shows the game's tile. Every place that shows the face
// at a size where cards read lays them over it with this one call.
#include "engine/core/GameObject.h"

namespace Common::Core::UI {

class GlassCards {
 public:
  // Five mini cards under `face`, overlapping by a fifth, centred y above the face's centre, at most cardHeight
  // high and never wider than most of faceWidth (the face's width). They take no presses.
  static void Add(Engine::GameObject* face, float cardHeight, float y, float faceWidth);
};

}  // namespace Common::Core::UI
