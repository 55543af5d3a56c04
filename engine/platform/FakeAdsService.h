#pragma once
// The ads SDK whose outcomes a test chooses. Outcomes arrive on a later frame:
//   LoadInterstitial   -> interstitialReady, or interstitialLoadFailed when interstitialFills is false
//   ShowInterstitial   -> interstitialOpened, then interstitialClosed when autoClose (else CloseInterstitial());
//                         interstitialShowFailed when none is ready
//   ShowRewardedVideo  -> per rewardedOutcome: opened, rewarded, closed / opened, closed (skipped) / showFailed
// SetRewardedAvailable raises rewardedVideoAvailabilityChanged at once when the value changes.
// With raiseOffMainThread the outcomes are raised on a thread of their own (the main thread waits for it), as a
// vendor SDK raises them, so a test sees whether the listeners hand them over to the main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdsService.h"
#include "engine/platform/FakeService.h"

namespace Engine {

class FakeAdsService final : public AdsService, public FakeService {
 public:
  enum class RewardedOutcome { Rewarded, Skipped, ShowFails };

  static FakeAdsService& Use();

  // --- outcomes
  bool interstitialFills = true;
  bool autoClose = true;
  RewardedOutcome rewardedOutcome = RewardedOutcome::Rewarded;
  bool raiseOffMainThread = false;

  // --- what the app did
  bool trackNetworkState = false;
  bool adaptersDebug = false;
  std::optional<std::string> initKey;
  std::vector<AdUnit> initUnits;
  int validations = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int rewardedShows = 0;
  std::optional<bool> consent;
  std::map<std::string, std::string> metaData;
  std::vector<bool> pauses;

  void SetRewardedAvailable(bool available);
  void CloseInterstitial();

  void SetTrackNetworkState(bool track) override { trackNetworkState = track; }
  void SetAdaptersDebug(bool debug) override { adaptersDebug = debug; }
  void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
  void ValidateIntegration() override { ++validations; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo() override;
  void SetConsent(bool value) override { consent = value; }
  void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

 private:
  void Deliver(std::function<void()> step);

  bool interstitialReady_ = false;
  bool interstitialShowing_ = false;
  bool rewardedAvailable_ = false;
};

}  // namespace Engine
