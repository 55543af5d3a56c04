#pragma once
// FirebaseLogger: the app's analytics events on the vendor's service: one fixed vocabulary (EventType, mapped to
// the names sent), the analytics user id and the "deviceId" user property. Events reach the service only in release
// builds and only once the SDK is ready; before that nothing is sent or logged. Every event allowed through writes
// "FirebaseManager.LogMessage: <member>" through FirebaseManager::LogMessage (verbose logging only).
//
// The device's identifier is personal data: it goes to the service (as the "deviceId" property, or as the user id
// of a player who is not signed in) only while the player's analytics consent is accepted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/platform/AnalyticsService.h"

namespace Common::Firebase {

class FirebaseLogger : public Engine::Behaviour {
 public:
  enum class EventType : int {
    Signin_Completed,
    Signup_Completed,
    Launch_Completed,
    Paytable_Changed,
    Social_Opened,
    Theme_Changed,
    Social_Shared,
    Image_Uploaded,
    Feedback_Submitted,
    RewardedAd_Watched,
    Upgrade_Redeemed,
    Payload_Claimed,
    Support_Requested,
    Prompt_Signup,
    Hand_Played,
  };
  using Parameter = Engine::AnalyticsParameter;

  static FirebaseLogger* Instance();
  bool firebaseInitialized() const { return firebaseInitialized_; }

  // The name sent ("cApp_HandPlayed"); "NULL" for a value outside the vocabulary.
  static std::string_view EventName(EventType type);
  // The member's declared name ("Hand_Played"), or its number.
  static std::string MemberName(EventType type);

  static void LogEvent(EventType eventType, const std::vector<Parameter>& parameters = {});
  static void SetUserId(const std::string& id);
  // The id for a player who is not signed in: the device's identifier while consent allows, else empty.
  static std::string DeviceIdOrNothing();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFirebaseInitialized();

  bool firebaseInitialized_ = false;
  Engine::EventHandle initialized_;
};

}  // namespace Common::Firebase
