#pragma once
// PopupClose: the companion of every pop-up object; when the object is destroyed it tells the pop-up loader, so
// that the input blocker hides with the last open pop-up. The pop-up loader adds one to a pop-up that lacks it.
#include "engine/core/Behaviour.h"

namespace Common::Core::Loading::New {

class PopupClose : public Engine::Behaviour {
 protected:
  void OnDestroy() override;
};

}  // namespace Common::Core::Loading::New
