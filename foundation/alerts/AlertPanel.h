#pragma once
// AlertPanel: the older alert panel of the game scenes. One panel object survives scene loads (a second one
// destroys itself at wake); it has a header, a status text, confirm, cancel, get-started and close buttons, and
// static events that tell the opener which button was pressed. Besides plain notices it runs four account flows:
// the sign-up-required notice, the e-mail confirmation and the wait for it, the e-mail-already-in-use notice and
// a forced update notice that locks the app on it.
//
// Button events: an opener adds its handlers to OnAlertConfirmed / OnAlertCancelled before it opens the panel.
// They are raised once, after the panel closed through that button, and then dropped with the other event's
// handlers, so that handlers never pile up across openings (a second sign-up notice would otherwise run the
// first one's step again). The close button drops both without raising either.
//
// The locked update notice: its confirm button only opens the store address (an https or store address, nothing
// else), and every close reopens it; an unforced update notice lifts the lock.
//
// The round, the camera zoom, the backend and the hub root are reached through AppHooks.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {
class Scene;
}

namespace Common::Core::AppUI {

class AlertPanel : public Engine::Behaviour {
 public:
  static Engine::Event<> onPromptSignup;
  static Engine::Event<> OnAlertCancelled;
  static Engine::Event<> OnAlertConfirmed;
  static bool unpauseOnClose;

  static AlertPanel* Instance();
  static AlertPanel* GetInstance() { return Instance(); }
  // A panel exists and is showing.
  static bool Open();

  // ---- set in the scene
  Engine::Ref<Engine::Text> headerText;
  Engine::Ref<Engine::Text> statusText;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::Button> getStartedButton;
  Engine::Ref<Engine::Button> closeBtn;
  Engine::Ref<Engine::GameObject> panelObject;
  std::string okLabel = "Confirm";
  std::string cancelLabel = "Cancel";

  bool panelActive = false;
  bool lockAlertPanel = false;
  std::string lockedStatus;
  std::string upgradeUrl;
  Engine::Ref<Engine::Text> confirmText;
  Engine::Ref<Engine::Text> cancelText;
  // Raised when the wait for the e-mail confirmation ends with a confirmed address.
  Engine::Event<> OnEmailConfirmed;

  static void ShowAlert(const std::string& status, bool doPause, bool showCancelButton);
  static void ShowAlertWithOverrides(const std::string& status, bool showCancel, const std::string& headerOverride,
                                     const std::string& confirmOverride, const std::string& cancelOverride,
                                     bool showCloseBtn);
  void OpenAlert(const std::string& status, bool doPause, bool showCancelButton);
  void ShowAlertWithHeader(const std::string& status, bool showCancel, const std::string& header,
                           const std::string& cancelOverride, const std::string& confirmOverride, bool showCloseBtn);
  void CloseAlert();
  void Reset() { HidePanels(); }
  void HidePanels();
  void HideAllButtons();
  void ShowAllButtons();
  void SetConfirmButtonAsGetStarted(const std::string& overrideText);
  void SetConfirmButtonNormal();
  static void ClearEvents();
  void ForceLockApp() { lockAlertPanel = true; }

  void OpenUpdateAppVersionAlert(const std::string& status, const std::string& upgradeUrl, bool forceLockApp);
  static void NotifySignInRequired(bool maxAnonHandsReached);
  static void SignUpPressed();
  static void SignInPressed();
  void OpenEmailConfirmation(const std::string& email);
  void WaitForEmailConfirmation();
  void EmailAlreadyInUse();
  static void SignInToDifferentAccount();
  static void UpdateEmail();

  // The panel's look, a root object that keeps itself across scene loads.
  static AlertPanel* Build(Engine::Scene& scene);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnConfirmStep();
  void OnCancelStep();
  void OnCloseStep();
  void ShowPanel();
  void ScheduleClearActive();
  void OnLoginRefresh();
  Engine::Routine UnpauseAtEndOfFrame();
  static void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);
  static void SetShown(const Engine::Ref<Engine::Button>& button, bool shown);

  Engine::EventHandle loginListener_;
  bool duplicate_ = false;
};

}  // namespace Common::Core::AppUI
