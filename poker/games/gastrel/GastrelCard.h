#pragma once
// GastrelCard: one frame of the peel film: where the peek card's face goes in this frame (a frame without the
// place shows no face) and the wild marks of a deuce of a red or a black suit (each may be absent).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Gastrel {

class GastrelCard : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> numberPosition;
  Engine::Ref<Engine::Image> wildRed;
  Engine::Ref<Engine::Image> wildBlack;
};

}  // namespace Poker::Gastrel
