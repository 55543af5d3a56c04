#pragma once
// MotherTabletOnly: removes its own object when it starts on a wide screen (landscape, wider than 1.51:1);
// later changes of the screen do not bring it back.
#include "engine/core/Behaviour.h"

namespace Common::Mother {

class MotherTabletOnly : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Common::Mother
