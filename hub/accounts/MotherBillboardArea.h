#pragma once
// MotherBillboardArea: the play-for-free billboard for players who are not logged in, the heroes for those who are.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hub/accounts/MotherLoggedInArea.h"

namespace Common::Mother::Rewrite {

class MotherBillboardArea : public MotherLoggedInArea {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> playForFreeObj, heroesObj;

  void UpdateUI() override;
};

}  // namespace Common::Mother::Rewrite
