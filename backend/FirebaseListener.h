#pragma once
// FirebaseListener: turns what happens in the app into analytics events for the logger (which sends them only in
// release builds once the SDK is ready). While enabled it hears the login events, registrations and completed scene
// loads itself; the events of areas above the backend (social pages, themes, shares, support, the sign-up notice)
// reach it through the static handlers below, which the app wires to those events, and act only while a listener
// is enabled.
#include <string>

#include "backend/FirebaseDatabase.h"
#include "backend/LoginWatch.h"
#include "backend/NotificationRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class Scene;
}

namespace Common::Firebase {

// The social page kinds (OpenURLHandler::SocialType).
enum class SocialType : int { Facebook = 0, Twitter = 1, None = 2 };
std::string NameOf(SocialType type);

class FirebaseListener : public Engine::Behaviour {
 public:
  static bool Initialised;
  bool userLoggedInCalled = false;

  // ---- called directly by other areas
  static void OnUserImageUploaded();
  static void OnUserFeedbackSubmitted(int stars);
  static void OnRewardedVideoWatched();
  static void OnUpgradeRedeemed(const std::string& productName);
  static void OnNotificationPayloadClaimed(Common::Core::Notifications::RewardType rewardType, int val);
  static void OnGameHandFinished();
  // Debug builds, SDK ready and a listener enabled: "Firebase Set Current Screen: <name>".
  static void SetActiveScene(const std::string& sceneName);

  // ---- the events of areas above the backend, wired when the app is put together
  static void OnSocialURLOpened(SocialType type);
  static void OnThemeApplied(const FirebaseDatabase::Theme& theme);
  static void OnShareComplete(SocialType type);
  static void OnSupportRequested();
  static void OnPromptSignup();

  // Not wired to any event: the running game's name (game menu, else "Unknown") and the family's name.
  void OnPaytableChanged(const std::string& familyName);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUserLoggedIn();
  void OnUserLoggedOut();
  static void OnUserRegistration();
  static void OnSceneRequested(Engine::Scene* scene);

  Common::Core::API::LoginWatch loginWatch_;
  Engine::EventHandle registration_;
  Engine::EventHandle sceneRequested_;
};

}  // namespace Common::Firebase
