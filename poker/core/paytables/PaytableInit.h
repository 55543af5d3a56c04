#pragma once
// PaytableInit: a scene component that builds the built-in paytable table (again) when it wakes, so that the
// table is fresh before the scene's paytables ask for their rows.
#include "engine/core/Component.h"

namespace Poker {

class PaytableInit : public Engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Poker
