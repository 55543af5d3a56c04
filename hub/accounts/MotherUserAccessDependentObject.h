#pragma once
// MotherUserAccessDependentObject: shows each of its objects exactly in the account states its entry lists (an
// empty list: never), on enabling and on every login and logout while enabled.
#include <vector>
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Mother {

class MotherUserAccessDependentObject : public Engine::Behaviour {
 public:
  enum class AccessLevel { Anonymous, Registered };
  struct AccessDependentObject {
    std::vector<AccessLevel> accessLevels;
    Engine::Ref<Engine::GameObject> gameObj;
  };

  // ---- set in the scene
  std::vector<AccessDependentObject> accessDependentObjects;

  void OnLoginStateChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother
