#pragma once
// FirebaseConfig: the two remote-configuration values, "AdConfig" (the advert manager's timing) and
// "ReviewConfig" (the review prompt, written into Persistence). When the SDK becomes ready it hands the app's
// current values over as the defaults; each FetchConfig then fetches (12 hours of cache, 1 hour in debug builds),
// activates, and applies the active values on the main thread: OnAdConfigFetched is raised with the advert record,
// and a readable review record sets the review prompt. A value that does not read stops the step (a malformed
// "AdConfig" leaves the review settings too). Fetches before the SDK is ready do nothing and are not remembered.
#include <atomic>
#include <functional>

#include "engine/io/Json.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Firebase {

class FirebaseConfig : public Engine::Behaviour {
 public:
  struct AdConfig {
    int adStart = 0;
    int adFrequency = 0;
    int rewardedAdPromptDelta = 0;
    int adDeltaMins = 0;  // the minutes part of the interstitial delay
    int adDeltaSecs = 0;  // and its seconds part (a delay of 90 s is 1 and 30)
    bool operator==(const AdConfig&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdConfig, adStart, adFrequency, rewardedAdPromptDelta, adDeltaMins,
                                                adDeltaSecs)
  };
  struct ReviewConfig {
    bool promptEnabled = false;
    int promptFrequency = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ReviewConfig, promptEnabled, promptFrequency)
  };

  static constexpr const char* kAdConfigKey = "AdConfig";
  static constexpr const char* kReviewConfigKey = "ReviewConfig";
  static constexpr double kCacheExpiration = 12 * 3600;
  static constexpr double kDebugCacheExpiration = 3600;
  // The advert manager's starting values: start 250, frequency 50, prompt interval 5, a 15-second delay.
  static constexpr AdConfig kStartingAdConfig = {250, 50, 5, 0, 15};

  static FirebaseConfig* Instance();
  static Engine::Event<AdConfig> OnAdConfigFetched;
  // AdManager::GetDefaultConfig, filled when the app is wired; empty, the starting values.
  static std::function<AdConfig()> GetDefaultAdConfig;

  bool firebaseInitialized() const { return firebaseInitialized_; }

  static void FetchConfig();
  virtual void OnFirebaseInitialized();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void ApplyActiveValues();

  std::atomic<bool> firebaseInitialized_ = false;
  Engine::EventHandle initialized_;
};

}  // namespace Common::Firebase
