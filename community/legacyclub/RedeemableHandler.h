#pragma once
// RedeemableHandler: one product row of the redeem page: its name, its cost, and the button that asks to
// redeem it (the row's first button).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "community/legacyclub/RedeemHandlerData.h"

namespace Common::Mother::Gamification {

class RedeemableHandler : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<Engine::Button> redeemButton;

  // What the row shows now.
  RedeemHandlerData data;

  virtual void SetData(const RedeemHandlerData& handlerData);

 protected:
  void Start() override;
};

}  // namespace Common::Mother::Gamification
