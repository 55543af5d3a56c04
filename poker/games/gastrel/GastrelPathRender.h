#pragma once
// GastrelPathRender: the path of one flight: the points a flying card passes, taken at start-up from the
// positions of this object's children in child order (in the coordinates of the flight layer they share with
// the flying cards). The scene editor's drawing of the curve has no counterpart here.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Poker::Gastrel {

class GastrelPathRender : public Engine::Behaviour {
 public:
  std::vector<Engine::Vector3> path;

  // Reads the children's places again (start-up runs it; a test or builder may run it earlier).
  void CollectPoints();

 protected:
  void Start() override { CollectPoints(); }
};

}  // namespace Poker::Gastrel
