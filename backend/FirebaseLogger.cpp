/*
 * Passes events and the user id to the analytics service once the SDK has reported ready. The
 * component registers itself as the single instance in Awake and listens for the manager's event
 * while enabled; that event opens the gate which Ready checks for the static LogEvent and
 * SetUserId. Event types are turned into text through one table indexed by the enum's value.
 */
#include "backend/FirebaseLogger.h"

#include <array>

#include "backend/APIInterface.h"
#include "backend/FirebaseManager.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace Common::Firebase {

namespace {

// One row per EventType: member is the declared name used in log lines, name is what the service
// receives.
struct EventRow {
  std::string_view member;
  std::string_view name;
};

// In the order of EventType.
constexpr std::array<EventRow, 15> kEvents = {{
    {"Signin_Completed", "cApp_Login"},
    {"Signup_Completed", "cApp_Register"},
    {"Launch_Completed", "cApp_Launched"},
    {"Paytable_Changed", "cApp_PaytableChange"},
    {"Social_Opened", "cApp_SocialOpened"},
    {"Theme_Changed", "cApp_ThemeChanged"},
    {"Social_Shared", "cApp_SocialShared"},
    {"Image_Uploaded", "cApp_ImageUploaded"},
    {"Feedback_Submitted", "cApp_FeedbackLeft"},
    {"RewardedAd_Watched", "cApp_AdvertWatched"},
    {"Upgrade_Redeemed", "cApp_UpgradeRedeemed"},
    {"Payload_Claimed", "cApp_PayloadClaimed"},
    {"Support_Requested", "cApp_SupportRequested"},
    {"Prompt_Signup", "cApp_PromptSignup"},
    {"Hand_Played", "cApp_HandPlayed"},
}};

const EventRow* RowOf(FirebaseLogger::EventType type) {
  // The cast turns a negative value into a huge index, so the single comparison below rejects both
  // ends: 14 finds the last row, while 15 and -1 give null.
  const auto index = static_cast<size_t>(type);
  return index < kEvents.size() ? &kEvents[index] : nullptr;
}

bool Ready() {
  const FirebaseLogger* logger = FirebaseLogger::Instance();
  return logger != nullptr && logger->firebaseInitialized();
}

}  // namespace

FirebaseLogger* FirebaseLogger::Instance() { return Engine::InstanceSlot<FirebaseLogger>::Get(); }

std::string_view FirebaseLogger::EventName(EventType type) {
  const EventRow* row = RowOf(type);
  return row != nullptr ? row->name : std::string_view("NULL");
}

std::string FirebaseLogger::MemberName(EventType type) {
  const EventRow* row = RowOf(type);
  return row != nullptr ? std::string(row->member) : std::to_string(static_cast<int>(type));
}

void FirebaseLogger::Awake() { Engine::InstanceSlot<FirebaseLogger>::Set(this); }

void FirebaseLogger::OnDestroy() { Engine::InstanceSlot<FirebaseLogger>::Release(this); }

void FirebaseLogger::OnEnable() {
  initialized_ = FirebaseManager::OnFirebaseInitialized.Add([this] { OnFirebaseInitialized(); });
}

void FirebaseLogger::OnDisable() { FirebaseManager::OnFirebaseInitialized.Remove(initialized_); }

void FirebaseLogger::OnFirebaseInitialized() {
  // Must come before SetUserId, which returns early while Ready is false and would leave the first
  // id unset.
  firebaseInitialized_ = true;
  using Common::Core::API::APIInterface;
  SetUserId(APIInterface::IsUserLoggedIn() ? std::to_string(APIInterface::GetUser().qvid) : DeviceIdOrNothing());
}

void FirebaseLogger::LogEvent(EventType eventType, const std::vector<Parameter>& parameters) {
  if (!Ready()) return;
  // Debug builds skip the send but still write the message below, so events can be followed there
  // without reaching the service.
  if (!Engine::Application::isDebugBuild()) {
    const std::string_view name = EventName(eventType);
    // "NULL" is EventName's answer for a type without a row; such an event is not sent, though its
    // number still shows in the message.
    if (name != "NULL") Engine::AnalyticsService::Current().LogEvent(std::string(name), parameters);
  }
  FirebaseManager::LogMessage("FirebaseManager.LogMessage: " + MemberName(eventType));
}

std::string FirebaseLogger::DeviceIdOrNothing() {
  return FirebaseManager::AnalyticsAllowed() ? Engine::Device::deviceUniqueIdentifier() : std::string();
}

void FirebaseLogger::SetUserId(const std::string& id) {
  if (!Ready()) return;
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("Set Firebase Device ID ", id);
  // Unlike events, the id is passed on in debug builds too.
  Engine::AnalyticsService& service = Engine::AnalyticsService::Current();
  service.SetUserId(id);
  if (FirebaseManager::AnalyticsAllowed())
    service.SetUserProperty("deviceId", Engine::Device::deviceUniqueIdentifier());
}

}  // namespace Common::Firebase
