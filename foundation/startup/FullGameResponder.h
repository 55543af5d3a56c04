#pragma once
// FullGameResponder: present in the full app (the start-up scene holds it and keeps it alive); a game scene
// started by itself has none. IsFullGame tells the two apart.
#include "engine/core/Behaviour.h"

namespace Common::Init {

class FullGameResponder : public Engine::Behaviour {
 public:
  static FullGameResponder* instance();
  static bool IsFullGame() { return instance() != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Init
