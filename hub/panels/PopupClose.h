#pragma once
// PopupClose: rides on every pop-up the pop-up loader places and tells it, when the pop-up's object is destroyed,
// that the pop-up is closed (so the input blocker goes with the last one).
#include "engine/core/Behaviour.h"

namespace Common::Core::AppUI {

class PopupClose : public Engine::Behaviour {
 protected:
  void OnDestroy() override;
};

}  // namespace Common::Core::AppUI
