/*
 * Runs the vendor's dependency check and announces when the SDK can be used. Start launches the
 * check, its callback posts the result to the dispatcher, and OnDependencyCheck applies the
 * player's consent, raises the event and sets the ready flag, in that order.
 */
#include "backend/FirebaseManager.h"

#include "backend/Persistence.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/AnalyticsService.h"

namespace Common::Firebase {

Engine::Event<> FirebaseManager::OnFirebaseInitialized;

namespace {
std::atomic<bool> initialized = false;
const bool registered = Engine::Statics::Register([] {
  initialized = false;
  FirebaseManager::OnFirebaseInitialized.Clear();
});
}  // namespace

FirebaseManager* FirebaseManager::Instance() { return Engine::InstanceSlot<FirebaseManager>::Get(); }

bool FirebaseManager::FirebaseInitialized() { return initialized; }

void FirebaseManager::Awake() { Engine::InstanceSlot<FirebaseManager>::Set(this); }

void FirebaseManager::OnDestroy() { Engine::InstanceSlot<FirebaseManager>::Release(this); }

void FirebaseManager::Start() {
  // The callback may outlive this component, so it holds a Ref and asks it for the manager again
  // when the posted work runs; a null answer drops the result.
  const Engine::Ref<FirebaseManager> self(this);
  Engine::VendorDependencies::Current().CheckAndFixDependenciesAsync(
      [self](std::optional<Engine::DependencyStatus> status) {
        // Possibly on a worker thread: everything the result starts runs on the main thread.
        Engine::Dispatcher::Post([self, status] {
          if (FirebaseManager* manager = self.Get()) manager->OnDependencyCheck(status);
        });
      });
}

void FirebaseManager::OnDependencyCheck(std::optional<Engine::DependencyStatus> status) {
  // A task that failed without a status ends here, silently.
  if (!status) return;
  dependencyStatus = *status;
  if (*status != Engine::DependencyStatus::Available) {
    LogMessage("Could not resolve all Firebase dependencies: " + std::string(Engine::NameOf(*status)));
    return;
  }
  // Consent is applied before the event, so collection is already switched on or off when the
  // listeners make their first calls to the service.
  OnUserUpdatedDataPrivacySetting();
  OnFirebaseInitialized.Raise();
  // Set after the event, so FirebaseInitialized() is still false inside the handlers of the first
  // raise.
  initialized = true;
}

void FirebaseManager::LogMessage(const std::string& value) {
  const FirebaseManager* manager = Instance();
  if (manager != nullptr && manager->verboseLogging) Engine::Log::Info(value);
}

bool FirebaseManager::AnalyticsAllowed() {
  // Read from the stored consent at each call and not cached, so a changed choice counts from the
  // next call.
  return Common::Core::API::Persistence::DataConsent().analytics == Common::Core::API::ConsentState::Accepted;
}

void FirebaseManager::OnUserUpdatedDataPrivacySetting() {
  Engine::AnalyticsService::Current().SetCollectionEnabled(AnalyticsAllowed());
}

}  // namespace Common::Firebase
