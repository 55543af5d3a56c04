/*
 * Moves an interstitial through the requested, ready and active flags, and passes the results of
 * rewarded videos to the players club. SDK events are posted to the main thread, where the
 * handlers change those flags. At a round boundary LoadInterstitialAdIfReady reads them together
 * with the timer's elapsed flag and shows, requests or does nothing. Scene loads and the game menu
 * pause the timer. The settings are static and outlive an instance, while the flags and the timer
 * belong to one manager. Initialise has to succeed before any interstitial is requested.
 */
#include "community/ads/AdManager.h"

#include <string>
#include <utility>

#include "backend/APIInterface.h"
#include "community/ads/AdsConfig.h"
#include "community/club/PlayersClubActionsListener.h"
#include "community/club/PlayersClubManager.h"
#include "community/privacy/DataPrivacyInterface.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "shell/menu/GameMenu.h"

namespace Common::Core::Advertising {

using Common::Core::API::APIInterface;
using Common::Firebase::FirebaseConfig;
using Common::PlayersClub::Universal::PlayersClubActionsListener;
using Common::PlayersClub::Universal::PlayersClubManager;
using Loader = Common::Core::Loading::New::Loader;

int AdManager::InterstitialStart = 250;
int AdManager::InterstitialFrequency = 50;
int AdManager::RewardedAdPromptDelta = 5;
std::chrono::seconds AdManager::InterstitialTimeDelay{15};
bool AdManager::IsInitialised = false;
int AdManager::interstitialsSinceRewardedPrompt = 0;
bool AdManager::adConfigFetched = false;
bool AdManager::useTestingInterstitialValues = false;
Engine::Event<bool> AdManager::rewardedAdAvailable;

namespace {

// These values repeat the initialisers above. A changed default has to be changed in both places,
// or a statics reset brings the old one back.
const bool registered = Engine::Statics::Register([] {
  AdManager::InterstitialStart = 250;
  AdManager::InterstitialFrequency = 50;
  AdManager::RewardedAdPromptDelta = 5;
  AdManager::InterstitialTimeDelay = std::chrono::seconds(15);
  AdManager::IsInitialised = false;
  AdManager::interstitialsSinceRewardedPrompt = 0;
  AdManager::adConfigFetched = false;
  AdManager::useTestingInterstitialValues = false;
  AdManager::rewardedAdAvailable.Clear();
});

// Lines the original writes in debug builds only.
template <class... Parts>
void DebugLog(const Parts&... parts) {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info(parts...);
}

// Minutes within the hour, to be paired with SecondsOf: 90 s splits into 1 and 30, while 3725 s
// splits into 2 and 5 because the whole hour is dropped.
int MinutesOf(std::chrono::seconds delay) { return static_cast<int>((delay.count() / 60) % 60); }
int SecondsOf(std::chrono::seconds delay) { return static_cast<int>(delay.count() % 60); }

}  // namespace

AdManager* AdManager::Instance() { return Engine::InstanceSlot<AdManager>::Get(); }

// ---- lifecycle

void AdManager::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

// The listener takes the arguments by value and copies them into the posted step, which may run
// after the SDK's own objects are gone. It holds a Ref instead of a bare pointer, so a step that
// outlives the manager finds null and does nothing.
template <class... Args>
Engine::EventHandle AdManager::OnMainThread(Engine::Event<Args...>& event,
                                            void (AdManager::*handler)(const Args&...)) {
  return event.Add([self = Engine::Ref<AdManager>(this), handler](Args... args) {
    Engine::Dispatcher::Post([self, handler, args...] {
      if (AdManager* manager = self.Get()) (manager->*handler)(args...);
    });
  });
}

// For events without arguments; being no template, this overload is preferred where both would
// match.
Engine::EventHandle AdManager::OnMainThread(Engine::Event<>& event, void (AdManager::*handler)()) {
  return event.Add([self = Engine::Ref<AdManager>(this), handler] {
    Engine::Dispatcher::Post([self, handler] {
      if (AdManager* manager = self.Get()) (manager->*handler)();
    });
  });
}

void AdManager::OnEnable() {
  Engine::InstanceSlot<AdManager>::Set(this);
  loginWatch_.Start([this] { LoginChanged(); });
  // This listener and the menu and scene ones below capture a bare this and are not posted, so
  // they are valid only until OnDisable removes them.
  adConfig_ = FirebaseConfig::OnAdConfigFetched.Add([this](const AdConfig& config) { OnAdConfigFetched(config); });
  // Remembered so that OnDisable can tell whether the current service is still the one these
  // handles belong to.
  sdk_ = &Engine::AdsService::Current();
  interstitialReady_ = OnMainThread(sdk_->interstitialReady, &AdManager::InterstitialLoaded);
  interstitialClosed_ = OnMainThread(sdk_->interstitialClosed, &AdManager::OnInterstitialClosed);
  interstitialFailed_ = OnMainThread(sdk_->interstitialLoadFailed, &AdManager::InterstitialFailedToLoad);
  interstitialShowFailed_ = OnMainThread(sdk_->interstitialShowFailed, &AdManager::InterstitialFailedToShow);
  rewardedAvailability_ =
      OnMainThread(sdk_->rewardedVideoAvailabilityChanged, &AdManager::OnRewardedAdAvailabilityChanged);
  rewardedShowFailed_ = OnMainThread(sdk_->rewardedVideoShowFailed, &AdManager::OnRewardedAdFailedToShow);
  rewardedEarned_ = OnMainThread(sdk_->rewardedVideoRewarded, &AdManager::OnRewardedAdEarnedReward);
  rewardedClosed_ = OnMainThread(sdk_->rewardedVideoClosed, &AdManager::OnRewardedAdClosed);
  menu_ = Common::Core::UI::GameMenu::onGameMenuStateChanged.Add([this](bool open) { OnGameMenuStateChanged(open); });
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  // Looks the service up at each pause change instead of using sdk_, so a service installed later
  // gets the call too.
  pause_ = Engine::Application::pauseChanged().Add([](bool paused) { Engine::AdsService::Current().OnApplicationPause(paused); });
}

void AdManager::OnDisable() {
  Engine::InstanceSlot<AdManager>::Release(this);
  loginWatch_.Stop();
  FirebaseConfig::OnAdConfigFetched.Remove(adConfig_);
  Common::Core::UI::GameMenu::onGameMenuStateChanged.Remove(menu_);
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  Engine::Application::pauseChanged().Remove(pause_);
  // A service replaced meanwhile (a test installed another) took its listeners with it.
  if (sdk_ == &Engine::AdsService::Current()) {
    sdk_->interstitialReady.Remove(interstitialReady_);
    sdk_->interstitialClosed.Remove(interstitialClosed_);
    sdk_->interstitialLoadFailed.Remove(interstitialFailed_);
    sdk_->interstitialShowFailed.Remove(interstitialShowFailed_);
    sdk_->rewardedVideoAvailabilityChanged.Remove(rewardedAvailability_);
    sdk_->rewardedVideoShowFailed.Remove(rewardedShowFailed_);
    sdk_->rewardedVideoRewarded.Remove(rewardedEarned_);
    sdk_->rewardedVideoClosed.Remove(rewardedClosed_);
  }
  sdk_ = nullptr;
}

// ---- initialisation and the delay timer

void AdManager::Initialise() {
  // Returning here leaves IsInitialised false, which makes every later RequestInterstitial return
  // without calling the SDK.
  if (!AdsConfig::HasAppKey()) {
    Engine::Log::Warning("AdManager: no ads application key is set (", AdsConfig::kFileName,
                         "); adverts stay off");
    return;
  }
  Engine::AdsService& sdk = Engine::AdsService::Current();
  sdk.SetTrackNetworkState(true);
  if (Engine::Application::isDebugBuild()) sdk.SetAdaptersDebug(true);
  sdk.Init(AdsConfig::AppKey(), {Engine::AdUnit::RewardedVideo, Engine::AdUnit::Interstitial});
  sdk.ValidateIntegration();
  // Has to be set before the next call: with a manager enabled, that call starts the timer, whose
  // first step requests an interstitial, and the request is ignored while this flag is false.
  IsInitialised = true;
  SetIntertitialTimes(MinutesOf(InterstitialTimeDelay), SecondsOf(InterstitialTimeDelay));
}

void AdManager::SetIntertitialTimes(int minutes, int seconds) {
  DebugLog("Set New Interstitial Times: M:", minutes, "S:", seconds);
  InterstitialTimeDelay = std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  // The delay is stored even when no manager is enabled; with one, its countdown starts again from
  // the full new length.
  if (AdManager* manager = Instance()) manager->CreateInterstitialTimer(minutes, seconds);
}

void AdManager::RestartTimer() {
  CreateInterstitialTimer(MinutesOf(InterstitialTimeDelay), SecondsOf(InterstitialTimeDelay));
}

void AdManager::CreateInterstitialTimer(int minutes, int seconds) {
  // Only one countdown may run. An older one left going would set InterstitialTimerElapsed before
  // the new delay is over.
  if (timer_) StopRoutine(timer_);
  timer_ = StartRoutine(InterstitialTimer(minutes, seconds));
}

Engine::Routine AdManager::InterstitialTimer(int minutes, int seconds) {
  DebugLog("Begin Interstitial Delay Timer: m:", minutes, "s:", seconds);
  InterstitialTimerElapsed = false;
  // Requesting at the start of the delay lets the advert load while the time runs. The test avoids
  // a second request while one is in flight.
  if (!interstitialRequested) RequestInterstitial();
  float remaining = static_cast<float>(minutes * 60 + seconds);
  // Takes one frame's time off per pass, so 15 s at 0.02 s a frame needs about 750 passes. A delay
  // of zero skips the loop and counts as elapsed at once.
  while (remaining > 0) {
    // Frames spent in this wait are not subtracted; the count goes on from where it stopped.
    if (InterstitialTimerPaused) co_await Engine::While([this] { return InterstitialTimerPaused; });
    remaining -= Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  InterstitialTimerElapsed = true;
}

// ---- interstitials

void AdManager::RequestInterstitial() {
  if (!IsInitialised) return;
  Engine::Log::Info("Request Internstitial");
  Engine::AdsService::Current().LoadInterstitial();
  // Marks a load in flight. The handlers for loaded, failed to load, failed to show and closed
  // clear it again.
  interstitialRequested = true;
}

void AdManager::LoadInterstitialAdIfReady() {
  AdManager* manager = Instance();
  // While the delay is still running a boundary does nothing at all, not even request an advert.
  if (!manager || !manager->InterstitialTimerElapsed) return;
  // Set from the show until the SDK reports a close or a failure, so a boundary reached in between
  // does not show a second advert.
  if (manager->interstitialActive) {
    Engine::Log::Info("Interstitial already active. Returning.");
    return;
  }
  // Only a loaded interstitial is shown; one still loading is shown at a later boundary.
  if (manager->interstitialReady)
    manager->ShowInterstitial();
  else if (!manager->interstitialRequested)
    manager->RequestInterstitial();
}

void AdManager::ShowInterstitial() {
  // Club data that is not there yet counts as videos still being left for the day.
  const bool adsMaxed = PlayersClubManager::ClubData && PlayersClubManager::ClubData->AdsMaxed();
  // With a delta of 5, five closed interstitials bring the count to 5 and the sixth show becomes
  // the prompt. If no video is available then, the interstitial is shown and the count grows to 6;
  // the >= keeps the prompt due at the next show.
  if (interstitialsSinceRewardedPrompt >= RewardedAdPromptDelta && IsRewardedAdAvailable() && !adsMaxed) {
    ReplaceInterstitialWithRewardedAdPrompt();
  } else {
    // A loaded advert serves one show, so the ready flag is given up here. The prompt branch
    // leaves it set, which keeps the loaded advert for later.
    interstitialReady = false;
    interstitialActive = true;
    Engine::AdsService::Current().ShowInterstitial();
  }
  // Runs after either branch, since the prompt also uses up this turn; the subclass decides when
  // the next round has begun.
  StartRoutine(BeginInterstitialTimerOnNextRound());
}

void AdManager::ReplaceInterstitialWithRewardedAdPrompt() {
  DebugLog("Replace Interstitial with Reward Ad Prompt");
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::WatchRewardedAdPrompt, false, {});
  // Starts again as soon as the prompt is loaded, whether or not the player then watches a video.
  interstitialsSinceRewardedPrompt = 0;
}

void AdManager::InterstitialLoaded() {
  DebugLog("Interstitial Loaded");
  interstitialRequested = false;
  interstitialReady = true;
}

// Does not retry by itself, so repeated load failures cannot turn into a tight loop of requests. A
// later timer start or round boundary asks again.
void AdManager::InterstitialFailedToLoad(const Engine::AdError& error) {
  DebugLog("Interstitial failed to load ", Engine::Log::Quote(error.description), " : ", error.code);
  interstitialRequested = false;
  interstitialReady = false;
  interstitialActive = false;
}

void AdManager::InterstitialFailedToShow(const Engine::AdError& error) {
  DebugLog("Interstitial failed to show ", Engine::Log::Quote(error.description), " : ", error.code);
  interstitialActive = false;
  interstitialReady = false;
  interstitialRequested = false;
  // The flags have to be cleared first, as this call sets the requested flag again. The prompt
  // count is left alone: a failed show does not bring the rewarded offer closer.
  RequestInterstitial();
}

void AdManager::OnInterstitialClosed() {
  // Counted at the close, not at the show, so only interstitials that really appeared count
  // towards the prompt.
  ++interstitialsSinceRewardedPrompt;
  interstitialActive = false;
  interstitialRequested = false;
  // Loads the next advert straight away; the requested flag then keeps a timer started meanwhile
  // from asking twice.
  RequestInterstitial();
}

// ---- rewarded videos

bool AdManager::IsRewardedAdAvailable() {
  // The SDK is asked only when the backend is connected; a video it holds while offline counts as
  // not available.
  return APIInterface::IsConnected() && Engine::AdsService::Current().IsRewardedVideoAvailable();
}

// Availability is checked again at the moment of the call. Without a video the club listener gets
// the same failure call as for a show that fails, so its callers need only one failure path.
void AdManager::DisplayRewardedAd() {
  const bool available = IsRewardedAdAvailable();
  DebugLog("Display Rewarded Ad. Available? ", available ? "True" : "False");
  if (available)
    Engine::AdsService::Current().ShowRewardedVideo();
  else
    PlayersClubActionsListener::OnRewardAdFailed();
}

void AdManager::OnRewardedAdAvailabilityChanged(const bool& available) {
  DebugLog("On Rewarded Ad Became Available: ", available ? "True" : "False");
  // Passed on through a static event, so listeners need neither the SDK nor a manager instance to
  // subscribe.
  rewardedAdAvailable.Raise(available);
}

void AdManager::OnRewardedAdFailedToShow(const Engine::AdError& error) {
  DebugLog("Rewarded ad failed to show: ", Engine::Log::Quote(error.description), " : ", error.code);
  PlayersClubActionsListener::OnRewardAdFailed();
}

// The reward depends on this event alone. Closing a video only schedules an availability check, so
// a close without it earns nothing.
void AdManager::OnRewardedAdEarnedReward() { PlayersClubActionsListener::OnRewardedAdCompleted(); }

// The check waits one second, so listeners get the state the SDK reports after the close, not
// during it.
void AdManager::OnRewardedAdClosed() { Invoke([this] { CheckRewardedAdAvailability(); }, 1.0f); }

void AdManager::CheckRewardedAdAvailability() {
  // Asks the SDK alone, matching what its own availability event carries; the connection test of
  // IsRewardedAdAvailable is not part of the value raised.
  const bool available = Engine::AdsService::Current().IsRewardedVideoAvailable();
  DebugLog("Check Availability: ", available ? "True" : "False");
  rewardedAdAvailable.Raise(available);
}

// ---- where the player is

std::optional<AdManager::SceneType> AdManager::SceneTypeOf(std::string_view name) {
  // Tested first, so an additive scene with ROOT in its name is still left out and not taken for a
  // game's root scene.
  if (name.find("ADDITIVE") != std::string_view::npos) return std::nullopt;
  if (name == App::kMotherSceneName) return SceneType::Mother;
  if (name == "Store") return SceneType::Store;
  if (name.find("ROOT") != std::string_view::npos) return SceneType::GameRoot;
  if (name == App::kMemoryFlushSceneName) return SceneType::MemoryFlush;
  // Every name not matched above counts as a game, which lets the interstitial timer run. A new
  // scene that is no game needs its own case before this line.
  return SceneType::Game;
}

void AdManager::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (!scene) return;
  // The start-up scene (build index 0) is no game scene: no interstitial time counts while the app starts.
  const std::optional<SceneType> type =
      scene->buildIndex() == static_cast<int>(App::Scenes::Init) ? SceneType::Init : SceneTypeOf(scene->name());
  // An additive scene lies on top of the current one, so the scene type and the pause state stay
  // as they were.
  if (!type) return;
  currentSceneType = *type;
  UpdateInterstitialTimerState();
}

void AdManager::UpdateInterstitialTimerState() {
  // The running countdown reads this flag on each pass, so a change takes effect without
  // restarting the timer.
  InterstitialTimerPaused = currentSceneType != SceneType::Game;
  Engine::Log::Info("Interstitial Timer Paused: ", InterstitialTimerPaused ? "True" : "False");
}

void AdManager::OnGameMenuStateChanged(bool open) {
  InterstitialTimerPaused = open && currentSceneType == SceneType::Game;
  Engine::Log::Info("Interstitial Timer Paused: ", InterstitialTimerPaused ? "True" : "False");
}

// ---- settings

void AdManager::OnAdConfigFetched(const AdConfig& config) {
  // From here on SetInterstitialFrequency returns without changing anything; only a statics reset
  // clears this flag.
  adConfigFetched = true;
  InterstitialStart = config.adStart;
  InterstitialFrequency = config.adFrequency;
  RewardedAdPromptDelta = config.rewardedAdPromptDelta;
  // Only stored: a countdown already running keeps its old length, and the next RestartTimer picks
  // this one up. 1 minute and 30 seconds become 90 s.
  InterstitialTimeDelay = std::chrono::minutes(config.adDeltaMins) + std::chrono::seconds(config.adDeltaSecs);
}

void AdManager::SetInterstitialFrequency(int start, int frequency) {
  if (adConfigFetched || useTestingInterstitialValues) return;
  InterstitialStart = start;
  InterstitialFrequency = frequency;
}

void AdManager::ForceSetInterstitialFrequency(int start, int frequency, int rewardedPromptDelta) {
  // Set so that a later SetInterstitialFrequency call does not replace the values forced here.
  useTestingInterstitialValues = true;
  InterstitialStart = start;
  InterstitialFrequency = frequency;
  RewardedAdPromptDelta = rewardedPromptDelta;
}

// Returns the values in force now, which equal the class defaults only until something changes
// them.
AdManager::AdConfig AdManager::GetDefaultConfig() {
  return {InterstitialStart, InterstitialFrequency, RewardedAdPromptDelta, MinutesOf(InterstitialTimeDelay),
          SecondsOf(InterstitialTimeDelay)};
}

void AdManager::LoginChanged() {
  // The watch reports logins as well as logouts; only a logout goes on to end the forced values
  // and fetch the configuration again.
  if (APIInterface::IsUserLoggedIn()) return;
  useTestingInterstitialValues = false;
  FirebaseConfig::FetchConfig();
}

void AdManager::OnUserUpdatedPrivacySetting() {
  // A logged-in user's own setting decides; without a login the choice kept by the privacy
  // interface is used.
  const bool allowed = APIInterface::IsUserLoggedIn()
                           ? APIInterface::GetUser().AllowPersonalisedAds()
                           : Common::Core::Privacy::GDPR::DataPrivacyInterface::PersonalisedAdsAllowed();
  Engine::AdsService& sdk = Engine::AdsService::Current();
  sdk.SetConsent(allowed);
  // The opposite of consent, passed as text: consent given sends "false", consent refused sends
  // "true". Both calls have to follow the same value, or the SDK would be told two different
  // things.
  sdk.SetMetaData("do_not_sell", allowed ? "false" : "true");
}

}  // namespace Common::Core::Advertising
