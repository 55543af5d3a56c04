#pragma once
// MemoryCheck: at its first frame, warns the player when the device has less than 512 MB of system memory (a log
// line and an alert without buttons). Start-up goes on either way.
#include "engine/core/Behaviour.h"

namespace Common::Init {

class MemoryCheck : public Engine::Behaviour {
 public:
  static constexpr int kMinimumMegabytes = 512;

 protected:
  void Start() override;
};

}  // namespace Common::Init
