#pragma once
// LutteramDicePath: a path the dice game's dice follow, made of the child points of its object in child order.
// The points are read when the path starts (and again by Points when they are asked for before that), in the
// coordinates of the path's parent: a die under the same parent passes through them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Poker::Lutteram {

class LutteramDicePath : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> path;  // filled at start from the children

  // The points' positions in the parent's coordinates (the path's own position added).
  std::vector<Engine::Vector3> Points();

 protected:
  void Start() override { CollectPoints(); }

 private:
  void CollectPoints();
};

}  // namespace Poker::Lutteram
