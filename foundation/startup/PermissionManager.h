#pragma once
// PermissionManager: runtime permission requests. The platform's permission dialog pauses the app, so a
// request's callback runs when the app next resumes, whatever the user answered. Kept alive from its wake;
// reacts to resumes only while enabled.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::Android {

class PermissionManager : public Engine::Behaviour {
 public:
  static PermissionManager* Instance();

  static constexpr const char* kRuntimePermissionPrefix = "android.permission.";

  // Asks the engine's permission service for the names as given, then the runtime-permission service for the
  // same names with kRuntimePermissionPrefix. An empty callback leaves the stored one in place, so it runs
  // again on the next resume.
  void RequestPermissions(const std::vector<std::string>& permissionNames, std::function<void()> methodCallback);
  // The name goes to the platform unchanged ("CAMERA").
  bool PermissionGranted(const std::string& permissionName) const;
  // A free-text alert with both buttons: confirm labelled buttonText, cancel labelled "Cancel".
  void CreateAlertDialog(const std::string& dialogTitle, const std::string& dialogText, const std::string& buttonText,
                         std::function<void()> methodCallback, std::function<void()> cancelCallback);
  // The Android API level; 0 on a platform that is not Android.
  int GetSDKVersion() const { return 0; }

  bool permissionsRequested = false;
  std::function<void()> permissionCallback;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPause(bool paused);
  Engine::EventHandle pauseListener_;
};

}  // namespace Common::Core::Android
