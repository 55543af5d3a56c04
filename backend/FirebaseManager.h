#pragma once
// FirebaseManager: the entry to the vendor SDK (analytics, remote configuration). At its start it runs the SDK's
// dependency check once; when the check finds the services available it switches analytics collection as the
// player's consent allows, raises OnFirebaseInitialized (the logger and the remote configuration listen) and
// becomes ready for the run. A check that ends unavailable is reported through LogMessage and never repeated.
//
// The check completes on whatever thread the SDK chooses; its continuation hands all of its work to the main-thread
// dispatcher, so the listeners (which read the user record and the advert settings) run on the main thread. The
// ready flags are atomics all the same, as they are read by threads the SDK may call back on.
#include <atomic>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/platform/VendorDependencies.h"

namespace Common::Firebase {

class FirebaseManager : public Engine::Behaviour {
 public:
  static FirebaseManager* Instance();
  static bool FirebaseInitialized();
  static Engine::Event<> OnFirebaseInitialized;

  // ---- set in the scene
  bool verboseLogging = false;

  // Before any check: unavailable for another reason.
  Engine::DependencyStatus dependencyStatus = Engine::DependencyStatus::UnavailableOther;

  // The line goes to the log only with a manager whose verboseLogging is on.
  static void LogMessage(const std::string& value);
  // Analytics collection on when the stored analytics consent is accepted (nothing stored counts as accepted).
  static void OnUserUpdatedDataPrivacySetting();
  static bool AnalyticsAllowed();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDependencyCheck(std::optional<Engine::DependencyStatus> status);
};

// A component of the same family without fields or behaviour; a scene may carry it.
class FirebaseNotificationController : public Engine::Behaviour {};

}  // namespace Common::Firebase
