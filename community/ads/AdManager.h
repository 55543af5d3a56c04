#pragma once
// AdManager: drives the two kinds of advert of the ads SDK (Engine::AdsService): full-screen interstitials between
// rounds and rewarded videos the player chooses to watch for players-club points. One subclass per app type
// decides the round boundary (PokerAdManager, KenoAdManager); exactly one exists, kept across scene loads, and is
// reached through Instance (set while enabled).
//
// Interstitial rule:
//   - A delay timer (InterstitialTimeDelay, 15 s) counts frame time only while not paused: it is paused in every
//     scene but a game scene (the hub, the store, the memory flush and a game's root scene before its shell) and
//     while the game menu is open. Whole hours of the delay are not counted (minutes and seconds only).
//   - At a round boundary (LoadInterstitialAdIfReady) with the timer run out, a loaded interstitial is shown;
//     one still loading is waited for (the next boundary shows it); with none, one is requested.
//   - Once RewardedAdPromptDelta interstitials have closed, the next one is replaced by the offer to watch a
//     rewarded video (WatchRewardedAdPrompt) when a video is available, the backend is reachable and the day's
//     videos are not used up; the loaded interstitial stays for the next boundary and the count starts again.
//   - After a show (or its replacement) the subclass restarts the timer when the next round begins.
// Settings precedence: class defaults, then the backend's settings answer (SetInterstitialFrequency), then the
// remote configuration (OnAdConfigFetched), after which backend answers are ignored; values forced by the testing
// panel also make backend answers be ignored, until the next logout.
//
// Threads: the SDK raises its events on a thread of its own; each handler only posts a step to the main-thread
// dispatcher, and every flag, counter and setting is read and written on the main thread.
//
// Two faults of the original rule are mended here: an interstitial is shown only once it is loaded (showing one
// still loading could leave the active flag set for good), and a show that fails clears the active flag and asks
// for the next one (else no interstitial would appear again in the whole run). The SDK's application key is a
// setting (AdsConfig); without one the SDK is not initialised and no advert appears.
//
// Lifecycle: wakes -> kept across scene loads; enabled -> Instance, subscriptions (login and logout, remote
// configuration, the SDK's interstitial and rewarded-video events, the game menu, scene loads, app pause);
// disabled -> all removed, the SDK's last. Subclasses extend OnEnable / OnDisable and call the base first.
#include <chrono>

#include "backend/FirebaseConfig.h"
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AdsService.h"

namespace Common::Core::Advertising {

class AdManager : public Engine::Behaviour {
 public:
  enum class SceneType : int { Init = 0, Mother = 1, Store = 2, GameRoot = 3, Game = 4, MemoryFlush = 5 };
  using AdConfig = Common::Firebase::FirebaseConfig::AdConfig;

  // ---- settings and state of the run (defaults restored by a statics reset)
  static int InterstitialStart;           // 250; kept and published, no show decision reads it
  static int InterstitialFrequency;       // 50; likewise
  static int RewardedAdPromptDelta;       // 5 closed interstitials, then the rewarded-video offer
  static std::chrono::seconds InterstitialTimeDelay;  // 15 s
  static bool IsInitialised;
  static int interstitialsSinceRewardedPrompt;
  static bool adConfigFetched;
  static bool useTestingInterstitialValues;
  static Engine::Event<bool> rewardedAdAvailable;

  static AdManager* Instance();

  // ---- the app's calls
  static void Initialise();
  static void LoadInterstitialAdIfReady();
  // The backend is reachable and the SDK has a rewarded video.
  static bool IsRewardedAdAvailable();
  static void DisplayRewardedAd();
  static void SetInterstitialFrequency(int start, int frequency);
  static void ForceSetInterstitialFrequency(int start, int frequency, int rewardedPromptDelta);
  static AdConfig GetDefaultConfig();
  static void OnUserUpdatedPrivacySetting();
  static void SetIntertitialTimes(int minutes, int seconds);

  // ---- per instance
  SceneType currentSceneType = SceneType::Init;
  bool interstitialRequested = false;
  bool interstitialReady = false;
  bool interstitialActive = false;
  // Paused until a game scene loads: the start-up scene is no game.
  bool InterstitialTimerPaused = true;
  bool InterstitialTimerElapsed = false;

  void RestartTimer();
  void CreateInterstitialTimer(int minutes, int seconds);
  void RequestInterstitial();
  void ShowInterstitial();
  void ReplaceInterstitialWithRewardedAdPrompt();
  void CheckRewardedAdAvailability();
  bool IsTimerRunning() const { return IsRoutineRunning(timer_); }

  // ---- handlers (the SDK's run on the main thread, after the hand-over)
  void LoginChanged();
  void OnAdConfigFetched(const AdConfig& config);
  void InterstitialLoaded();
  void InterstitialFailedToLoad(const Engine::AdError& error);
  void InterstitialFailedToShow(const Engine::AdError& error);
  void OnInterstitialClosed();
  void OnRewardedAdAvailabilityChanged(const bool& available);
  void OnRewardedAdFailedToShow(const Engine::AdError& error);
  void OnRewardedAdEarnedReward();
  void OnRewardedAdClosed();
  void OnGameMenuStateChanged(bool open);
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  void UpdateInterstitialTimerState();

  // The scene type of a loaded scene's name; nullopt for an additive one (its name holds "ADDITIVE").
  static std::optional<SceneType> SceneTypeOf(std::string_view sceneName);

  // ---- virtual operations, in slot order
 protected:
  void OnEnable() override;
  void OnDisable() override;
 public:
  virtual Engine::Routine BeginInterstitialTimerOnNextRound() = 0;
  virtual bool CanShowInterstitial() const = 0;

 protected:
  void Awake() override;

 private:
  Engine::Routine InterstitialTimer(int minutes, int seconds);
  // Subscribes an SDK event: the handler runs on the main thread, if this manager still exists then.
  template <class... Args>
  Engine::EventHandle OnMainThread(Engine::Event<Args...>& event, void (AdManager::*handler)(const Args&...));
  Engine::EventHandle OnMainThread(Engine::Event<>& event, void (AdManager::*handler)());

  Engine::RoutineHandle timer_;
  Engine::AdsService* sdk_ = nullptr;  // the service subscribed to
  Engine::EventHandle adConfig_, menu_, sceneLoaded_, pause_;
  Common::Core::API::LoginWatch loginWatch_;
  Engine::EventHandle interstitialReady_, interstitialClosed_, interstitialFailed_, interstitialShowFailed_;
  Engine::EventHandle rewardedAvailability_, rewardedShowFailed_, rewardedEarned_, rewardedClosed_;
};

}  // namespace Common::Core::Advertising
