#pragma once
// MotherGamesAnonController: the visitor area's free-game button, bound while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Rewrite {

class MotherGamesAnonController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> playFreeGameBtn;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle pressed_;
};

}  // namespace Common::Mother::Rewrite
