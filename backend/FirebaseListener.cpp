/*
 * Turns things that happen in the app into analytics events and keeps the analytics user id in
 * step with the login. OnEnable raises the shared flag Initialised and subscribes to logins,
 * registrations and scene requests; OnDisable lowers it and unsubscribes. Handlers reach
 * FirebaseLogger by one of two routes: through the local Log, which drops the event while
 * Initialised is false, or straight through LogEvent, where only the logger's own checks count.
 */
#include "backend/FirebaseListener.h"

#include "backend/APIInterface.h"
#include "backend/BackendHooks.h"
#include "backend/FirebaseConfig.h"
#include "backend/FirebaseLogger.h"
#include "backend/FirebaseManager.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"

namespace Common::Firebase {

bool FirebaseListener::Initialised = false;

namespace {

using Event = FirebaseLogger::EventType;
using Loader = Common::Core::Loading::New::Loader;
using Common::Core::API::Persistence;

const bool registered = Engine::Statics::Register([] { FirebaseListener::Initialised = false; });

// An event that arrives while the flag is down is dropped, not queued for later.
void Log(Event type, std::vector<FirebaseLogger::Parameter> parameters = {}) {
  if (FirebaseListener::Initialised) FirebaseLogger::LogEvent(type, parameters);
}

FirebaseLogger::Parameter Text(const char* name, std::string value) { return {name, std::move(value)}; }
FirebaseLogger::Parameter Integer(const char* name, int64_t value) { return {name, value}; }


}  // namespace

std::string NameOf(SocialType type) {
  switch (type) {
    case SocialType::Facebook: return "Facebook";
    case SocialType::Twitter: return "Twitter";
    case SocialType::None: return "None";
  }
  // A value outside the enum falls through the switch and is named by its number, so 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

void FirebaseListener::OnEnable() {
  // Raised before the watch starts, so that a login reported from inside Start would still pass
  // the check in Log.
  Initialised = true;
  // Both callbacks capture this, so the watch must be stopped before the listener goes away;
  // OnDisable does that.
  loginWatch_.Start([this] { OnUserLoggedIn(); }, [this] { OnUserLoggedOut(); });
  registration_ = Common::Core::API::UserAPI::onRegistrationSuccess.Add(&FirebaseListener::OnUserRegistration);
  sceneRequested_ = Loader::OnSceneRequested.Add(&FirebaseListener::OnSceneRequested);
}

void FirebaseListener::OnDisable() {
  Initialised = false;
  loginWatch_.Stop();
  // The handle kept from Add identifies the subscription to take off.
  Common::Core::API::UserAPI::onRegistrationSuccess.Remove(registration_);
  Loader::OnSceneRequested.Remove(sceneRequested_);
}

void FirebaseListener::OnUserLoggedIn() {
  // Set ahead of the guard below, so a repeated login report still refreshes the id while the
  // event is logged once.
  FirebaseLogger::SetUserId(std::to_string(Common::Core::API::APIInterface::GetUser().qvid));
  if (userLoggedInCalled) return;
  Log(Event::Signin_Completed);
  userLoggedInCalled = true;
}

void FirebaseListener::OnUserLoggedOut() {
  FirebaseLogger::SetUserId(FirebaseLogger::DeviceIdOrNothing());
  // Re-arms the guard: the next login counts as a new sign-in.
  userLoggedInCalled = false;
}

void FirebaseListener::OnUserRegistration() {
  Log(Event::Signup_Completed, {Text("Type", Persistence::NameOf(Persistence::LastAuthMethod))});
}

void FirebaseListener::OnSceneRequested(Engine::Scene* scene) {
  // The loader's current scene type picks the case; the scene argument supplies only the name, and
  // a null scene gives an empty one.
  switch (Loader::CurrentSceneType()) {
    case Loader::SceneType::Mother:
      FirebaseConfig::FetchConfig();
      break;
    case Loader::SceneType::Game:
      Log(Event::Launch_Completed, {Text("Game", scene != nullptr ? scene->name() : std::string())});
      break;
    default:
      break;
  }
}

// Called directly by their areas: the logger alone decides.
void FirebaseListener::OnUserImageUploaded() { FirebaseLogger::LogEvent(Event::Image_Uploaded); }
void FirebaseListener::OnUserFeedbackSubmitted(int stars) {
  FirebaseLogger::LogEvent(Event::Feedback_Submitted, {Integer("Stars", stars)});
}
void FirebaseListener::OnRewardedVideoWatched() { FirebaseLogger::LogEvent(Event::RewardedAd_Watched); }
void FirebaseListener::OnUpgradeRedeemed(const std::string& productName) {
  FirebaseLogger::LogEvent(Event::Upgrade_Redeemed, {Text("Type", productName)});
}
void FirebaseListener::OnNotificationPayloadClaimed(Common::Core::Notifications::RewardType rewardType, int val) {
  FirebaseLogger::LogEvent(Event::Payload_Claimed,
                           {Text("Type", Common::Core::Notifications::NameOf(rewardType)), Integer("Amount", val)});
}
void FirebaseListener::OnGameHandFinished() { FirebaseLogger::LogEvent(Event::Hand_Played); }

void FirebaseListener::SetActiveScene(const std::string& sceneName) {
  if (!Engine::Application::isDebugBuild()) return;
  // Writes a log line only; nothing goes to the analytics service from here.
  if (FirebaseManager::FirebaseInitialized() && Initialised) Engine::Log::Info("Firebase Set Current Screen: ", sceneName);
}

// Events of other areas, heard only while a listener is enabled.
void FirebaseListener::OnSocialURLOpened(SocialType type) { Log(Event::Social_Opened, {Text("Type", NameOf(type))}); }
void FirebaseListener::OnThemeApplied(const FirebaseDatabase::Theme& theme) {
  // A presetIndex of -1 is sent as "Custom"; any other index is sent as its digits, so 3 becomes
  // "3".
  Log(Event::Theme_Changed, {Text("Type", theme.presetIndex == -1 ? "Custom" : std::to_string(theme.presetIndex))});
}
void FirebaseListener::OnShareComplete(SocialType type) { Log(Event::Social_Shared, {Text("Type", NameOf(type))}); }
void FirebaseListener::OnSupportRequested() { Log(Event::Support_Requested); }
void FirebaseListener::OnPromptSignup() { Log(Event::Prompt_Signup); }

void FirebaseListener::OnPaytableChanged(const std::string& familyName) {
  // -1 stands for no active game and must not reach the catalogue lookup below, hence the
  // "Unknown" branch.
  const int gameId = Common::Core::AppHooks::Call(Common::Core::API::BackendHooks::shell.GetActiveGameId, -1);
  const std::string game =
      gameId != -1 ? Common::Core::NameOf(Common::Core::GameData::GetGameFromId(gameId)) : std::string("Unknown");
  // Goes straight to the logger, so Initialised has no say in this event.
  FirebaseLogger::LogEvent(Event::Paytable_Changed, {Text("Game", game), Text("Family", familyName)});
}

}  // namespace Common::Firebase
