#pragma once
// DeviceCheck: whether this device can run the app. Every device can; the start-up keeps the check so that an
// unsupported device would end start-up with the incompatible-device alert.
#include "engine/core/Behaviour.h"

namespace Common::Init {

class DeviceCheck : public Engine::Behaviour {
 public:
  static bool IsSupported() { return true; }
};

}  // namespace Common::Init
