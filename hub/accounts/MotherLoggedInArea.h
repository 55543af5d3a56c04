#pragma once
// MotherLoggedInArea: the base of the hub areas that show or hide parts of themselves by account state. When
// enabled it follows every login and logout with UpdateUI (and runs it once); when disabled it stops.
// Virtual operations in slot order: OnEnable, OnDisable, UpdateUI; a subclass that extends the enable or disable
// hook calls the base first.
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Mother::Rewrite {

class MotherLoggedInArea : public Engine::Behaviour {
 public:
  virtual void UpdateUI() = 0;

 protected:
  void Awake() override { UpdateUI(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Rewrite
