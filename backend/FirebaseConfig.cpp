/*
 * Carries remote values from the service to the app: defaults when Firebase is ready, then fetch,
 * activation and apply, where each of these three waits for the one before to succeed. Fetching
 * and applying are static, so the component itself only receives the ready event and holds the
 * flag that gates fetching. Results leave through OnAdConfigFetched and the two review fields of
 * Persistence.
 */
#include "backend/FirebaseConfig.h"

#include "backend/FirebaseManager.h"
#include "backend/Persistence.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/RemoteConfig.h"

namespace Common::Firebase {

Engine::Event<FirebaseConfig::AdConfig> FirebaseConfig::OnAdConfigFetched;
std::function<FirebaseConfig::AdConfig()> FirebaseConfig::GetDefaultAdConfig;

namespace {
// Both statics exist apart from any component, so the registered function empties them together:
// the event's subscribers and the injected provider.
const bool registered = Engine::Statics::Register([] {
  FirebaseConfig::OnAdConfigFetched.Clear();
  FirebaseConfig::GetDefaultAdConfig = nullptr;
});
}  // namespace

FirebaseConfig* FirebaseConfig::Instance() { return Engine::InstanceSlot<FirebaseConfig>::Get(); }

void FirebaseConfig::Awake() { Engine::InstanceSlot<FirebaseConfig>::Set(this); }

void FirebaseConfig::OnDestroy() { Engine::InstanceSlot<FirebaseConfig>::Release(this); }

void FirebaseConfig::OnEnable() {
  // The handle is kept because OnDisable needs it to take this subscription, which captures this,
  // off the static event.
  initialized_ = FirebaseManager::OnFirebaseInitialized.Add([this] { OnFirebaseInitialized(); });
}

void FirebaseConfig::OnDisable() { FirebaseManager::OnFirebaseInitialized.Remove(initialized_); }

void FirebaseConfig::OnFirebaseInitialized() {
  // Calling an empty std::function throws, so the hook is tested before use.
  const AdConfig ads = GetDefaultAdConfig ? GetDefaultAdConfig() : kStartingAdConfig;
  const ReviewConfig review{Common::Core::API::Persistence::reviewPromptEnabled,
                            Common::Core::API::Persistence::reviewPromptFrequency};
  Engine::RemoteConfig::Current().SetDefaultsAsync(
      {{kAdConfigKey, Engine::Json::ToText(ads)}, {kReviewConfigKey, Engine::Json::ToText(review)}}, {});
  firebaseInitialized_ = true;
}

void FirebaseConfig::FetchConfig() {
  const FirebaseConfig* config = Instance();
  if (config == nullptr || !config->firebaseInitialized()) return;
  const double expiration = Engine::Application::isDebugBuild() ? kDebugCacheExpiration : kCacheExpiration;
  // The service may answer on any thread: each step goes on through the main-thread dispatcher.
  Engine::RemoteConfig::Current().FetchAsync(expiration, [](bool ok) {
    Engine::Dispatcher::Post([ok] {
      Engine::RemoteConfig& service = Engine::RemoteConfig::Current();
      // Both the callback's flag and the recorded fetch status must report success before anything
      // is activated.
      if (!ok || service.LastFetchStatus() != Engine::RemoteFetchStatus::Success) return;
      FirebaseManager::LogMessage("Latest remote-config fetched and activated.");
      service.ActivateAsync([](bool activated) {
        if (activated) Engine::Dispatcher::Post(&FirebaseConfig::ApplyActiveValues);
      });
    });
  });
}

void FirebaseConfig::ApplyActiveValues() {
  const Engine::RemoteConfig& service = Engine::RemoteConfig::Current();
  const auto read = [&service](const char* key) { return service.GetValue(key).value_or(""); };
  // Keys absent from the JSON take the struct's own defaults, not kStartingAdConfig:
  // {"adStart":300} reads as adStart 300 and adFrequency 0, not 50.
  const std::optional<AdConfig> ads = Engine::Json::FromText<AdConfig>(read(kAdConfigKey));
  if (!ads) return;
  OnAdConfigFetched.Raise(*ads);
  const std::optional<ReviewConfig> review = Engine::Json::FromText<ReviewConfig>(read(kReviewConfigKey));
  if (!review) return;
  Common::Core::API::Persistence::reviewPromptEnabled = review->promptEnabled;
  Common::Core::API::Persistence::reviewPromptFrequency = review->promptFrequency;
}

}  // namespace Common::Firebase
