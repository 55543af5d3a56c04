#pragma once
// MotherLoadFreeGame: the button on its own object starts the free game; bound while enabled, so one press
// starts one launch however often the object was switched off and on.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Mother::Rewrite {

class MotherLoadFreeGame : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle pressed_;
};

}  // namespace Common::Mother::Rewrite
