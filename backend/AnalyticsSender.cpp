/*
 * Reports app sessions, game sessions, downloads and paytable changes as custom events, timed by
 * three clocks. Flags and clocks are static, so the senders need no component, but the clocks
 * advance only in the Update of a live one. Focus changes and quitting drive the app session
 * through OnFocus and OnQuit. A start event zeroes its clock and the matching end event reads it,
 * so the start has to come first.
 */
#include "backend/AnalyticsSender.h"

#include "backend/APIInterface.h"
#include "backend/BackendHooks.h"
#include "backend/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineAnalytics.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Init {

bool AnalyticsSender::appSessionActive = false;
bool AnalyticsSender::gameSessionActive = false;
float AnalyticsSender::appSessionTime = 0;
float AnalyticsSender::gameSessionTime = 0;
float AnalyticsSender::gameDownloadTime = 0;

namespace {

using Common::Core::AppHooks;
using Common::Core::Game;
using Common::Core::GameData;
using Common::Core::API::BackendHooks;

// A flag left true over a reset would make OnFocus skip the start event of the next app session.
const bool registered = Engine::Statics::Register([] {
  AnalyticsSender::appSessionActive = false;
  AnalyticsSender::gameSessionActive = false;
  AnalyticsSender::appSessionTime = 0;
  AnalyticsSender::gameSessionTime = 0;
  AnalyticsSender::gameDownloadTime = 0;
});

// The id comes through a hook, with -1 as the fallback answer. Both game-session events ask at
// sending time, so each names the game active at that moment.
std::string MenuGameName() {
  return Common::Core::NameOf(
      GameData::GetGameFromId(AppHooks::Call(BackendHooks::shell.GetActiveGameId, -1)));
}

}  // namespace

void AnalyticsSender::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void AnalyticsSender::OnEnable() {
  focus_ = Engine::Application::focusChanged().Add([this](bool focused) { OnFocus(focused); });
  quit_ = Engine::Application::quitting().Add(&AnalyticsSender::OnQuit);
}

void AnalyticsSender::OnDisable() {
  Engine::Application::focusChanged().Remove(focus_);
  Engine::Application::quitting().Remove(quit_);
}

void AnalyticsSender::Start() {
  // focusChanged reports changes, so an app that already holds the focus might get no call. If one
  // did come earlier, the flag checked in OnFocus prevents a second start event.
  if (Engine::Application::isFocused()) OnFocus(true);
}

void AnalyticsSender::Update() {
  // Unscaled time keeps the lengths in real seconds even when the time scale is changed.
  const float delta = Engine::Time::unscaledDeltaTime();
  appSessionTime += delta;
  gameSessionTime += delta;
  gameDownloadTime += delta;
}

void AnalyticsSender::OnFocus(bool focused) {
  if (focused && !appSessionActive)
    SendAppSessionStartEvent();
  else if (!focused && appSessionActive)
    SendAppSessionEndEvent();
}

void AnalyticsSender::OnQuit() {
  // The game session is closed first so that its end falls inside the app session. If a loss of
  // focus has already ended the app session, its flag prevents a second end event.
  if (gameSessionActive) SendGameSessionEndEvent();
  if (appSessionActive) SendAppSessionEndEvent();
}

void AnalyticsSender::SendAppSessionStartEvent() {
  appSessionActive = true;
  appSessionTime = 0;
  std::map<std::string, Engine::AnalyticsValue> values;
  if (Common::Firebase::FirebaseManager::AnalyticsAllowed()) {
    values["deviceMemory"] = static_cast<int64_t>(Engine::Device::systemMemorySize());
    values["deviceType"] = Engine::Device::deviceType();
    values["deviceModel"] = Engine::Device::deviceModel();
  }
  Engine::EngineAnalytics::SendCustomEvent("appSessionStart", values);
}

void AnalyticsSender::SendAppSessionEndEvent() {
  Engine::EngineAnalytics::SendCustomEvent("appSessionEnd", {{"appSessionLength", static_cast<double>(appSessionTime)}});
  appSessionActive = false;
}

void AnalyticsSender::SendGameSessionStartEvent() {
  gameSessionActive = true;
  gameSessionTime = 0;
  Engine::EngineAnalytics::SendCustomEvent("gameSessionStart", {{"gameName", MenuGameName()}});
}

void AnalyticsSender::SendGameSessionEndEvent() {
  Engine::EngineAnalytics::SendCustomEvent(
      "gameSessionEnd", {{"gameName", MenuGameName()}, {"sessionLength", static_cast<double>(gameSessionTime)}});
  gameSessionActive = false;
}

void AnalyticsSender::SendGameDownloadStartEvent(Game game) {
  gameDownloadTime = 0;
  Engine::EngineAnalytics::SendCustomEvent("gameDownload", {{"gameName", Common::Core::NameOf(game)}});
}

void AnalyticsSender::SendGameDownloadCompleteEvent(Game game) {
  // Shares its event name with the download's start; the downloadTime value tells the two apart.
  Engine::EngineAnalytics::SendCustomEvent(
      "gameDownload",
      {{"gameName", Common::Core::NameOf(game)}, {"downloadTime", static_cast<double>(gameDownloadTime)}});
}

void AnalyticsSender::SendPaytableChangeEvent(const std::string& familyName) {
  Engine::EngineAnalytics::SendCustomEvent("paytableChanged", {{"family", familyName}});
}

}  // namespace Common::Init
