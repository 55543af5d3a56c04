/*
 * Plays an ads SDK by counting each load and show at the call and raising its outcome from a step
 * queued through Deliver. Loading makes an interstitial ready, showing uses it up, and closing
 * ends it. Rewarded videos depend on an availability flag that the test sets and that showing does
 * not clear.
 */
#include "engine/platform/FakeAdsService.h"

#include <thread>

#include "engine/platform/ServiceSlot.h"

namespace Engine {

namespace {
using Slot = ServiceSlot<AdsService, FakeAdsService>;
}  // namespace

AdsService& AdsService::Current() { return Slot::Current(); }
void AdsService::Install(std::unique_ptr<AdsService> service) { Slot::Install(std::move(service)); }

FakeAdsService& FakeAdsService::Use() { return Slot::InstallFresh(); }

// The thread choice is read when the step runs, not when it is queued. Joining keeps the main
// thread out of the fake's fields meanwhile, but a listener that blocks until the main thread does
// something would hang here.
void FakeAdsService::Deliver(std::function<void()> step) {
  Later([this, step = std::move(step)] {
    if (!raiseOffMainThread) {
      step();
      return;
    }
    std::thread sdkThread(step);
    sdkThread.join();
  });
}

void FakeAdsService::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
  initKey = appKey;
  initUnits = units;
}

void FakeAdsService::LoadInterstitial() {
  ++interstitialLoads;
  Deliver([this] {
    if (interstitialFills) {
      interstitialReady_ = true;
      interstitialReady.Raise();
    } else {
      interstitialLoadFailed.Raise(AdError{"No fill", 509});
    }
  });
}

void FakeAdsService::ShowInterstitial() {
  ++interstitialShows;
  Deliver([this] {
    if (!interstitialReady_) {
      interstitialShowFailed.Raise(AdError{"No interstitial is ready", 520});
      return;
    }
    // One load serves one show: a second show without another load ends in error 520.
    interstitialReady_ = false;
    interstitialShowing_ = true;
    interstitialOpened.Raise();
    if (autoClose) CloseInterstitial();
  });
}

void FakeAdsService::CloseInterstitial() {
  if (!interstitialShowing_) return;
  // Cleared before raising, so a listener that calls CloseInterstitial again returns early instead
  // of raising twice.
  interstitialShowing_ = false;
  interstitialClosed.Raise();
}

void FakeAdsService::SetRewardedAvailable(bool available) {
  if (rewardedAvailable_ == available) return;
  rewardedAvailable_ = available;
  rewardedVideoAvailabilityChanged.Raise(available);
}

void FakeAdsService::ShowRewardedVideo() {
  ++rewardedShows;
  Deliver([this] {
    if (!rewardedAvailable_ || rewardedOutcome == RewardedOutcome::ShowFails) {
      rewardedVideoShowFailed.Raise(AdError{"Rewarded video failed to show", 1022});
      return;
    }
    rewardedVideoOpened.Raise();
    if (rewardedOutcome == RewardedOutcome::Rewarded) rewardedVideoRewarded.Raise();
    rewardedVideoClosed.Raise();
  });
}

}  // namespace Engine
