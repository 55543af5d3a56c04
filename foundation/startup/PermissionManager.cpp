/*
 * Sends permission requests to the platform and learns of their end indirectly: RequestPermissions
 * raises a flag, and the next resume that OnPause hears lowers it and runs the stored callback.
 * The callback receives no result, so it has to ask PermissionGranted for the outcome.
 */
#include "foundation/startup/PermissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "foundation/alerts/UserAlert.h"

namespace Common::Core::Android {

PermissionManager* PermissionManager::Instance() { return Engine::InstanceSlot<PermissionManager>::Get(); }

void PermissionManager::Awake() {
  Engine::InstanceSlot<PermissionManager>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void PermissionManager::OnEnable() {
  // A resume that comes while the component is disabled isn't heard; the flag then stays raised
  // until a later resume.
  pauseListener_ = Engine::Application::pauseChanged().Add([this](bool paused) { OnPause(paused); });
}

void PermissionManager::OnDisable() { Engine::Application::pauseChanged().Remove(pauseListener_); }

void PermissionManager::OnDestroy() { Engine::InstanceSlot<PermissionManager>::Release(this); }

void PermissionManager::RequestPermissions(const std::vector<std::string>& permissionNames,
                                           std::function<void()> methodCallback) {
  Engine::Permissions::RequestUserPermissions(permissionNames);
  // One flag serves all requests: two made before the same resume lead to one callback run, with
  // the last callback that wasn't empty.
  permissionsRequested = true;
  if (methodCallback) permissionCallback = std::move(methodCallback);
  // The runtime-permission service knows a permission only by its full Android name ("CAMERA" is
  // "android.permission.CAMERA"). This platform has one permission service, which takes both requests.
  std::vector<std::string> runtimeNames;
  runtimeNames.reserve(permissionNames.size());
  // The prefix is added without a check, so callers must pass short names; a full name would carry
  // it twice.
  for (const std::string& name : permissionNames) runtimeNames.push_back(kRuntimePermissionPrefix + name);
  Engine::Permissions::RequestUserPermissions(runtimeNames);
}

bool PermissionManager::PermissionGranted(const std::string& permissionName) const {
  return Engine::Permissions::HasUserAuthorizedPermission(permissionName);
}

void PermissionManager::CreateAlertDialog(const std::string& dialogTitle, const std::string& dialogText,
                                          const std::string& buttonText, std::function<void()> methodCallback,
                                          std::function<void()> cancelCallback) {
  AppUI::Universal::UserAlert::Show(dialogTitle, dialogText, true, true, std::move(methodCallback),
                                    std::move(cancelCallback), buttonText, "Cancel");
}

void PermissionManager::OnPause(bool paused) {
  // Pauses are ignored, and so are resumes without an open request, such as a plain return from
  // another app.
  if (paused || !permissionsRequested) return;
  // Lowered before the callback runs, so a request without a callback of its own, made during that
  // run, raises the flag anew and keeps it for the next resume.
  permissionsRequested = false;
  // The callback stays stored: a later request without one runs it again.
  if (permissionCallback) permissionCallback();
}

}  // namespace Common::Core::Android
