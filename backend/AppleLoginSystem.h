#pragma once
// AppleLoginSystem: Sign in with Apple, which this platform does not offer. The component says so (Supported is
// false, set when it wakes and by Initialise) and makes no SDK call; the records, the endpoint and the Apple paths
// of the login and registration forms stand ready for a platform that offers it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::API::Apple {

class AppleLoginSystem : public Engine::Behaviour {
 public:
  using LoginHandler = Engine::Event<>;

  LoginHandler loginComplete;

  static AppleLoginSystem* Instance();
  static bool Supported();
  void Initialise();
  // Raises loginComplete when it has listeners.
  void LoginComplete();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Core::API::Apple
