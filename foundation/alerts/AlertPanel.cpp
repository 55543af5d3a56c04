/*
 * Runs the one alert panel that stays alive across scenes and that the flows below share. A flow
 * fills the labels, adds its handlers to the static confirm and cancel events and shows the panel;
 * a button press then closes the panel first and raises the matching handlers once. Static entry
 * points reach the panel through its instance slot and must cope with there being none. The forced
 * update notice is the exception to this path: while it holds the lock, closing reopens it and
 * confirming leads to the store address.
 */
#include "foundation/alerts/AlertPanel.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core::AppUI {

Engine::Event<> AlertPanel::onPromptSignup;
Engine::Event<> AlertPanel::OnAlertCancelled;
Engine::Event<> AlertPanel::OnAlertConfirmed;
bool AlertPanel::unpauseOnClose = false;

namespace {

using Loading::New::Loader;

constexpr const char* kClearActive = "ClearActive";
constexpr float kClearActiveDelay = 0.1f;
constexpr int kSortingOrder = 850;

// The events and the pause flag are static and so outlive any panel object. Without this reset,
// handlers and a pending unpause would carry over to the next panel.
const bool registered = Engine::Statics::Register([] {
  AlertPanel::onPromptSignup.Clear();
  AlertPanel::OnAlertCancelled.Clear();
  AlertPanel::OnAlertConfirmed.Clear();
  AlertPanel::unpauseOnClose = false;
});

bool InHub() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active && active->name() == App::GetScene(App::Scenes::Mother);
}

// Raises one button's handlers once: both lists are dropped first, so what a handler adds belongs to the next
// opening.
void RaiseOnce(Engine::Event<>& event) {
  // The copy has to come before ClearEvents, because event is itself one of the two lists being
  // cleared.
  const Engine::Event<> handlers = event;
  AlertPanel::ClearEvents();
  handlers.Raise();
}

}  // namespace

AlertPanel* AlertPanel::Instance() { return Engine::InstanceSlot<AlertPanel>::Get(); }

// Follows panelActive, not the visible object, so it stays true for kClearActiveDelay after a
// hide.
bool AlertPanel::Open() { return Instance() && Instance()->panelActive; }

// ---------------------------------------------------------------- lifecycle

void AlertPanel::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  // A second panel destroys itself and leaves the slot to the first. The duplicate_ flag makes its
  // Start return before it wires any buttons.
  if (Instance() && Instance() != this) {
    duplicate_ = true;
    Engine::Destroy(gameObject());
    return;
  }
  Engine::InstanceSlot<AlertPanel>::Set(this);
}

void AlertPanel::Start() {
  if (duplicate_) return;
  if (confirmButton) confirmText = confirmButton->gameObject()->GetComponentInChildren<Engine::Text>(true);
  if (cancelButton) cancelText = cancelButton->gameObject()->GetComponentInChildren<Engine::Text>(true);
  // Confirm and GET STARTED are two looks of the same answer, so both run OnConfirmStep.
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnConfirmStep(); });
  if (getStartedButton) getStartedButton->onClick.AddListener([this] { OnConfirmStep(); });
  if (cancelButton) cancelButton->onClick.AddListener([this] { OnCancelStep(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { OnCloseStep(); });
  HidePanels();
}

void AlertPanel::OnDestroy() {
  // The login event belongs to the backend and the listener captures this panel, so it must be
  // removed before the panel is gone.
  if (loginListener_) {
    if (Engine::Event<>* onLogin = AppHooks::Call(AppHooks::backend.OnLoginEvent, static_cast<Engine::Event<>*>(nullptr)))
      onLogin->Remove(loginListener_);
  }
  Engine::InstanceSlot<AlertPanel>::Release(this);
}

// ---------------------------------------------------------------- showing and hiding

// Panel texts are plain: the update notice and the e-mail address come from outside.
void AlertPanel::SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = Engine::RichText::Escape(text);
}

void AlertPanel::SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void AlertPanel::ShowPanel() {
  // A hide moments ago must not clear the flag of the panel now showing.
  CancelInvoke(kClearActive);
  // Set at once, while hiding clears it late. That lets a handler close one alert and open the
  // next without Open() turning false in between.
  panelActive = true;
  if (panelObject) panelObject->SetActive(true);
}

void AlertPanel::ScheduleClearActive() {
  // A repeated hide restarts the delay: hides at 0 and 0.06 leave a single clear at 0.16. Both
  // calls must use the same name, or the old one would still fire.
  CancelInvoke(kClearActive);
  Invoke(kClearActive, [this] { panelActive = false; }, kClearActiveDelay);
}

// Also puts the title and the confirm button back to their defaults, because flows such as
// OpenEmailConfirmation set neither a header nor the button's look.
void AlertPanel::HidePanels() {
  if (panelObject) panelObject->SetActive(false);
  SetShown(closeBtn, false);
  SetLabel(headerText, "Alert");
  SetConfirmButtonNormal();
  ScheduleClearActive();
}

void AlertPanel::HideAllButtons() {
  SetShown(closeBtn, false);
  SetShown(confirmButton, false);
  SetShown(cancelButton, false);
}

// Covers the two answer buttons only; the close button keeps its state, which is hidden after a
// HidePanels.
void AlertPanel::ShowAllButtons() {
  SetShown(confirmButton, true);
  SetShown(cancelButton, true);
}

// Both buttons occupy the same place on the panel, so one has to be hidden whenever the other is
// shown.
void AlertPanel::SetConfirmButtonAsGetStarted(const std::string& overrideText) {
  SetShown(confirmButton, false);
  SetShown(getStartedButton, true);
  if (getStartedButton)
    if (Engine::Text* label = getStartedButton->gameObject()->GetComponentInChildren<Engine::Text>(true))
      label->text = overrideText;
}

void AlertPanel::SetConfirmButtonNormal() {
  // Acts only if GET STARTED is up, so a confirm button hidden for another reason stays hidden.
  // The button's own flag is read because HidePanels has already switched off its parent.
  if (getStartedButton && getStartedButton->gameObject()->activeSelf()) {
    SetShown(confirmButton, true);
    SetShown(getStartedButton, false);
  }
}

// Leaves onPromptSignup alone: its listeners watch for the prompt itself and are not tied to one
// opening.
void AlertPanel::ClearEvents() {
  OnAlertConfirmed.Clear();
  OnAlertCancelled.Clear();
}

// Without a panel nothing happens at all: no pause and no hiding of ads that a close would later
// have to undo.
void AlertPanel::ShowAlert(const std::string& status, bool doPause, bool showCancelButton) {
  if (AlertPanel* panel = Instance()) panel->OpenAlert(status, doPause, showCancelButton);
}

void AlertPanel::ShowAlertWithOverrides(const std::string& status, bool showCancel, const std::string& headerOverride,
                                        const std::string& confirmOverride, const std::string& cancelOverride,
                                        bool showCloseBtn) {
  // The member takes cancel before confirm, the reverse of this function. Both are strings, so the
  // compiler would not notice a swap.
  if (AlertPanel* panel = Instance())
    panel->ShowAlertWithHeader(status, showCancel, headerOverride, cancelOverride, confirmOverride, showCloseBtn);
}

void AlertPanel::OpenAlert(const std::string& status, bool doPause, bool showCancelButton) {
  SetShown(closeBtn, false);
  SetLabel(statusText, status);
  SetLabel(headerText, "Alert");
  if (AppHooks::Call(AppHooks::shell.IsCameraZoomed, false))
    Messenger<bool>::Broadcast(MessengerMessageType::SollarinCameraZoomOut, true);
  if (doPause) AppHooks::Call(AppHooks::round.Pause);
  // Read by CloseAlert, so an alert opened here without a pause does not resume a round that
  // something else paused.
  unpauseOnClose = doPause;
  PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinHideAds, 0);
  SetLabel(confirmText, okLabel);
  if (showCancelButton) SetLabel(cancelText, cancelLabel);
  SetShown(cancelButton, showCancelButton);
  SetShown(confirmButton, true);
  ShowPanel();
}

void AlertPanel::ShowAlertWithHeader(const std::string& status, bool showCancel, const std::string& header,
                                     const std::string& cancelOverride, const std::string& confirmOverride,
                                     bool showCloseBtn) {
  // Only fills and shows the panel. Unlike OpenAlert it does not pause the round, hide the ads or
  // ask for a zoom out.
  SetLabel(headerText, header);
  SetLabel(statusText, status);
  SetLabel(confirmText, confirmOverride);
  if (showCancel) SetLabel(cancelText, cancelOverride);
  SetShown(cancelButton, showCancel);
  SetShown(closeBtn, showCloseBtn);
  SetShown(confirmButton, true);
  ShowPanel();
}

void AlertPanel::CloseAlert() {
  // A locked notice cannot be dismissed: it is rebuilt from the stored text and address, and
  // neither the ads nor the round resume.
  if (lockAlertPanel) {
    OpenUpdateAppVersionAlert(lockedStatus, upgradeUrl, true);
    return;
  }
  HidePanels();
  PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinShowAds, 0);
  if (unpauseOnClose) StartRoutine(UnpauseAtEndOfFrame());
}

Engine::Routine AlertPanel::UnpauseAtEndOfFrame() {
  // The wait puts the unpause after the handlers that a button step raises right after CloseAlert,
  // so they still run in a paused round.
  co_await Engine::EndOfFrame();
  AppHooks::Call(AppHooks::round.Unpause);
}

// ---------------------------------------------------------------- the buttons

void AlertPanel::OnConfirmStep() {
  if (lockAlertPanel) {
    // The locked notice's one way out is the store; an address that is neither https nor a store's is not
    // opened, whoever sent it.
    if (Engine::UrlOpener::DesktopAddressFor(upgradeUrl)) {
      Engine::UrlOpener::Open(upgradeUrl);
    } else {
      Engine::Log::Warning("AlertPanel: not opening the update address ", Engine::Log::Quote(upgradeUrl));
    }
    // Returns without closing or raising, so the notice stays up after the store was opened and
    // can be confirmed again.
    return;
  }
  // Close before raising: a handler may open the next alert, as the e-mail confirmation does with
  // its waiting text, and the opposite order would hide it at once.
  CloseAlert();
  RaiseOnce(OnAlertConfirmed);
}

void AlertPanel::OnCancelStep() {
  CloseAlert();
  RaiseOnce(OnAlertCancelled);
}

void AlertPanel::OnCloseStep() {
  // Closing is neither answer. The handlers are dropped unraised, or they would fire on the answer
  // to a later alert.
  ClearEvents();
  CloseAlert();
}

// ---------------------------------------------------------------- the flows

void AlertPanel::OpenUpdateAppVersionAlert(const std::string& status, const std::string& url, bool forceLockApp) {
  ShowAllButtons();
  OpenAlert(status, false, false);
  // An unforced notice is an ordinary alert with one button, and showing it also lifts an earlier
  // lock.
  if (!forceLockApp) {
    lockAlertPanel = false;
    SetShown(cancelButton, false);
    return;
  }
  lockAlertPanel = true;
  // Has to follow OpenAlert, which sets the confirm text to okLabel.
  SetLabel(confirmText, "Go to Google Play Store");
  SetShown(cancelButton, false);
  // When CloseAlert reopens the notice, status and url refer to these very fields; assigning a
  // string to itself leaves it unchanged.
  lockedStatus = status;
  upgradeUrl = url;
}

void AlertPanel::NotifySignInRequired(bool maxAnonHandsReached) {
  // Without a panel nothing would raise the handlers; adding them would only pile them up for a later panel.
  if (!Instance()) return;
  const std::string site = App::IsQuendral() ? "Quendral" : App::IsVarnello() ? "Varnello" : "";
  const std::string word = App::IsQuendral() ? "video poker" : App::IsVarnello() ? "keno" : "";
  const int n = GameData::CountGames();
  std::string message;
  std::string header;
  if (maxAnonHandsReached) {
    // With n = 12 the sentence ends in "12 games at no cost" in one app and "12 different keno
    // games at no cost" in the other.
    const std::string games = App::IsQuendral()   ? Engine::Str(n, " games")
                              : App::IsVarnello() ? Engine::Str(n, " different keno games")
                                                  : std::string();
    message = "Please sign up for a free " + site + " account.\nSigning up gives you access to unlimited credits for " +
              games + " at no cost.";
    header = "Please sign up";
  } else {
    message = Engine::Str("Please sign up for a free ", site,
                          " account to play this game.\nSigning up gets you access to ", n, " official ", word,
                          " games with unlimited credits and hands at no cost.");
    header = "Sign up required";
  }
  // Cancel does not decline here: it is labelled "Sign In" and leads to an existing account, while
  // confirm leads to a new one. Only the close button drops both.
  OnAlertCancelled.Add(&AlertPanel::SignInPressed);
  OnAlertConfirmed.Add(&AlertPanel::SignUpPressed);
  ShowAlertWithOverrides(message, true, header, "Get Started", "Sign In", true);
  // Must come after the alert is shown, because showing it turns the normal confirm button on
  // again.
  Instance()->SetConfirmButtonAsGetStarted("GET STARTED");
  onPromptSignup.Raise();
}

void AlertPanel::SignUpPressed() {
  // The form is opened from the hub scene. Elsewhere the hub is loaded with this same function as
  // callback, and the second run finds the hub active and goes on. Being static, it does not
  // depend on a panel surviving the load.
  if (!InHub()) {
    Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, &AlertPanel::SignUpPressed);
    return;
  }
  ClearEvents();
  AppHooks::Call(AppHooks::hub.OpenSignUpForm);
  if (AlertPanel* panel = Instance()) panel->SetConfirmButtonNormal();
}

void AlertPanel::SignInPressed() {
  // Takes the same detour through the hub as SignUpPressed.
  if (!InHub()) {
    Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, &AlertPanel::SignInPressed);
    return;
  }
  ClearEvents();
  AppHooks::Call(AppHooks::hub.OpenSignInSelection);
  if (AlertPanel* panel = Instance()) panel->SetConfirmButtonNormal();
}

void AlertPanel::OpenEmailConfirmation(const std::string& email) {
  SetLabel(statusText, "An email has been sent to " + email +
                           ". Please click the confirmation link contained in that email to confirm your account "
                           "and begin playing.");
  SetLabel(confirmText, "Confirm");
  SetLabel(cancelText, "My email address is incorrect");
  SetShown(closeBtn, false);
  // Handlers run in the order they were added. The wait comes first so that its login listener is
  // in place before the request for the user's details goes out.
  OnAlertConfirmed.Add([] {
    if (AlertPanel* panel = Instance()) panel->WaitForEmailConfirmation();
  });
  OnAlertConfirmed.Add([] { AppHooks::Call(AppHooks::backend.PostUserDetailsRequest); });
  OnAlertConfirmed.Add(&AlertPanel::ClearEvents);
  OnAlertCancelled.Add(&AlertPanel::UpdateEmail);
  OnAlertCancelled.Add(&AlertPanel::ClearEvents);
  ShowAllButtons();
  ShowPanel();
}

void AlertPanel::WaitForEmailConfirmation() {
  // At most one login listener at a time; a second confirm during a wait would otherwise handle
  // the same login twice.
  if (!loginListener_) {
    if (Engine::Event<>* onLogin = AppHooks::Call(AppHooks::backend.OnLoginEvent, static_cast<Engine::Event<>*>(nullptr)))
      loginListener_ = onLogin->Add([this] { OnLoginRefresh(); });
  }
  SetLabel(statusText, "Verifying email confirmation...");
  // The confirm press has already closed the panel. It comes back without buttons, since there is
  // nothing to answer until the login event arrives.
  SetShown(confirmButton, false);
  SetShown(cancelButton, false);
  ShowPanel();
}

void AlertPanel::OnLoginRefresh() {
  if (Engine::Event<>* onLogin = AppHooks::Call(AppHooks::backend.OnLoginEvent, static_cast<Engine::Event<>*>(nullptr)))
    onLogin->Remove(loginListener_);
  // The listener serves one login. Emptying the handle lets a later wait subscribe again and
  // leaves OnDestroy nothing to remove.
  loginListener_ = {};
  if (AppHooks::Call(AppHooks::backend.UserConfirmedEmail, false)) {
    // Closed before the event is raised, so a listener that opens another alert keeps it on
    // screen.
    CloseAlert();
    OnEmailConfirmed.Raise();
  }
}

void AlertPanel::EmailAlreadyInUse() {
  SetLabel(statusText,
           "An account already exists with this email address. Please enter a different email address for this "
           "account, or sign in to your existing account.");
  SetLabel(confirmText, "Sign In");
  SetLabel(cancelText, "Update email");
  // Confirm leaves the current account for another one, while cancel stays with it and asks for a
  // different address.
  OnAlertConfirmed.Add(&AlertPanel::SignInToDifferentAccount);
  OnAlertConfirmed.Add(&AlertPanel::ClearEvents);
  OnAlertCancelled.Add(&AlertPanel::UpdateEmail);
  OnAlertCancelled.Add(&AlertPanel::ClearEvents);
  ShowAllButtons();
  ShowPanel();
}

void AlertPanel::SignInToDifferentAccount() {
  // Logs out first, so the login form is not opened on top of the session being left.
  AppHooks::Call(AppHooks::backend.LogOut);
  AppHooks::Call(AppHooks::hub.OpenLoginForm);
}

void AlertPanel::UpdateEmail() { AppHooks::Call(AppHooks::hub.OpenUpdateEmailForm); }

// ---------------------------------------------------------------- the look

AlertPanel* AlertPanel::Build(Engine::Scene& scene) {
  using namespace Engine::UI;
  Engine::GameObject* root = NewCanvas(scene, "AlertPanel", kSortingOrder);
  // The component sits on the root and only the child body is shown and hidden, so the object that
  // runs the delayed clear and the unpause routine stays active. The fields below must be filled
  // before Start, which skips any button that is still null.
  auto* panel = root->AddComponent<AlertPanel>();
  Engine::GameObject* body = NewImage(root, "Panel", "ui_white", Fill(), Engine::Color{0, 0, 0, 0.35f})->gameObject();
  NewImage(body, "Backing", "ui_panel", At(0, 0, 720, 400));
  Engine::GameObject* frame = NewImage(body, "Frame", "ui_panel", At(0, 0, 720, 400))->gameObject();
  panel->panelObject = body;
  panel->headerText = NewText(frame, "Header", "Alert", At(Anchor::Top, 0, -24, 640, 60),
                              {.size = 36, .color = Engine::Color::FromBytes(255, 215, 90),
                               .style = Engine::FontStyle::Bold, .shadow = true});
  panel->statusText = NewText(frame, "Status", "", At(0, 10, 640, 200), {.size = 26, .bestFit = true});
  // The answer buttons are 260 wide at -150 and 150, which leaves a gap of 40. GET STARTED repeats
  // the confirm button's rectangle so that the swap does not move it.
  panel->confirmButton = NewButton(frame, "Confirm", "ui_button_green", "Confirm", At(Anchor::Bottom, -150, 36, 260, 72));
  panel->getStartedButton =
      NewButton(frame, "GetStarted", "ui_button_gold", "GET STARTED", At(Anchor::Bottom, -150, 36, 260, 72));
  panel->cancelButton = NewButton(frame, "Cancel", "ui_button_red", "Cancel", At(Anchor::Bottom, 150, 36, 260, 72));
  panel->closeBtn = NewButton(frame, "Close", "ui_button_gray", "X", At(Anchor::TopRight, -16, -16, 56, 56));
  panel->getStartedButton->gameObject()->SetActive(false);
  return panel;
}

}  // namespace Common::Core::AppUI
