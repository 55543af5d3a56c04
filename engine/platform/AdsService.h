#pragma once
// The ads SDK: initialisation with an application key and ad units, integration validation, network-state
// tracking, interstitials (load, show), rewarded videos (availability, show), consent and metadata flags, and
// the app's pause and resume. Its events are members of the interface; listeners are added by the advert manager.
//
// A real SDK raises its events on a thread of its own, so listeners must hand them to the main thread
// (Dispatcher) before they touch state; the fake raises them on the main thread, which that hand-over also
// serves. No such SDK exists here: Current() is a FakeAdsService unless another is installed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

enum class AdUnit { RewardedVideo, Interstitial };

struct AdError {
  std::string description;
  int code = 0;
};

class AdsService {
 public:
  virtual ~AdsService() = default;

  virtual void SetTrackNetworkState(bool track) = 0;
  virtual void SetAdaptersDebug(bool debug) = 0;
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void ValidateIntegration() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  Event<> interstitialReady;
  Event<AdError> interstitialLoadFailed;
  Event<> interstitialOpened;
  Event<AdError> interstitialShowFailed;
  Event<> interstitialClosed;
  Event<bool> rewardedVideoAvailabilityChanged;
  Event<> rewardedVideoOpened;
  Event<AdError> rewardedVideoShowFailed;
  Event<> rewardedVideoRewarded;
  Event<> rewardedVideoClosed;

  static AdsService& Current();
  static void Install(std::unique_ptr<AdsService> service);
};

}  // namespace Engine
