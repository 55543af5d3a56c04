#pragma once
// MotherContentManager: anonymous content for an anonymous account (or no account), logged-in content for a
// registered one; follows logins and logouts while enabled.
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Mother {

class MotherContentManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> anonContent, loggedInContent;  // each optional

  void SetInterface();
  void LoginChanged() { SetInterface(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Common::Core::API::LoginWatch loginWatch_;
};



}  // namespace Common::Mother
