/*
 * Puts an alert on screen and fills it from a fixed table or from the caller's own texts. Show
 * takes a request number and hands a fill step to Load, which runs it at once on an open alert, or
 * once the pop-up loader or a direct instantiation has produced one. Fills end in the SetWithData
 * overload that takes a heading string; it writes the texts, mirrors them in shown_ and counts the
 * fill. The button handlers run the callback held in shown_ and use that count to decide whether
 * to close. OnEnable claims the shared instance slot; OnUnload and OnDisable give it up.
 */
#include "foundation/alerts/UserAlert.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIBuild.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/ui/PopupFrame.h"

namespace Common::Core::AppUI::Universal {

namespace {

// A server's message is logged only this far: enough to recognise it, never a flood.
constexpr size_t kLoggedMessageBytes = 160;

using A = UserAlert::AlertType;
using L = UserAlert::LabelType;

// A table entry that stays constexpr because its texts are views of string literals, which live as
// long as the program. GetAlertDataForType copies them into an AlertData with owned strings.
struct Row {
  A type;
  L labelType;
  std::string_view message;
  std::string_view confirmLabel;  // empty: no confirm button
  std::string_view cancelLabel;   // empty: no cancel button
};

// The array size must match the number of rows. One row too many does not compile, but one too few
// leaves a zeroed entry whose type is None, and a lookup of None would then find a row with an
// empty message. IncompatibleDevice has both labels empty, so its alert offers no button to close
// it.
constexpr std::array<Row, 28> kRows = {{
    {A::EmailInUse, L::Account,
     "An account already exists with this email address. Please enter a different email address for this account, "
     "or sign in to your existing account.",
     "Sign In", "Update Email"},
    {A::ResetStats, L::TrainingMode, "Are you sure you wish to reset your training mode stats?", "Reset", "Cancel"},
    {A::NetworkIssue, L::Default,
     "It appears your network connection could be causing a problem, please try again later.", "Dismiss", ""},
    {A::DownloadNoInternet, L::Default, "Please connect to the internet to download new games.", "Dismiss", ""},
    {A::DownloadHadError, L::Default, "An error occurred whilst downloading the game, please try again later.",
     "Dismiss", ""},
    {A::CameraUnavailable, L::Default,
     "It doesn't look like we're able to access the camera(s) on this device, try taking a photo normally and use "
     "the photo picker instead.",
     "Dismiss", ""},
    {A::CameraPermission, L::Default,
     "The app does not have permission to use the camera(s). Go to device settings to provide the required "
     "permission.",
     "Dismiss", ""},
    {A::PhotoUploadError, L::Default,
     "It appears your network connection could be causing a problem. Your photo has not been updated.", "Dismiss",
     ""},
    {A::PlayNeedsLogin, L::Warning, "Please sign in to play this game.", "Dismiss", ""},
    {A::GameLowCredits, L::Warning, "You\u2019re running low on credits... we\u2019ve added 10,000 to your balance.",
     "Dismiss", ""},
    {A::PlayingOffline, L::Warning, "You are playing offline.", "Dismiss", ""},
    {A::IncompatibleDevice, L::Warning, "Unfortunately your device is not supported by this app.", "", ""},
    {A::ConfirmSignOut, L::Warning, "Are you sure you want to sign out?", "Confirm", "Cancel"},
    {A::StatsUpdated, L::Account, "Successfully updated Quendral with your players club points.", "Dismiss", ""},
    {A::MemoryTooLow, L::Default, "Sorry, your system memory is too low to use this app.", "Dismiss", ""},
    {A::FinishHand, L::Warning, "Please finish your current hand to use this feature.", "Dismiss", ""},
    {A::AppleLoginUnsupported, L::Account, "Apple Login is not supported by this device.", "Dismiss", ""},
    {A::GameUnavailable, L::Warning, "This game is currently unavailable, please try again later.", "Dismiss", ""},
    {A::DownloadAdditional, L::Default,
     "We need to download additional assets for this game. Please make sure you are connected to the internet and "
     "try again.",
     "Confirm", ""},
    {A::ConfirmDeleteData, L::Warning,
     "Are you sure you want to delete all your local save data? This will not affect the stats synced with your "
     "Quendral account.",
     "Confirm", "Cancel"},
    {A::ConfirmDeleteGames, L::Warning, "Are you sure you want to delete all downloaded games?", "Confirm", "Cancel"},
    {A::FeatureIsGame, L::Warning, "You need to be in a game to use this feature.", "Dismiss", ""},
    {A::PersonalInfoRequired_Facebook, L::Account,
     "We need the following information to create your Quendral account. In the future you will be able to log in "
     "quickly using your Facebook account.",
     "Confirm", ""},
    {A::PersonalInfoRequired_Apple, L::Account,
     "We need the following information to create your Quendral account. In the future you will be able to log in "
     "quickly using your Apple ID",
     "Confirm", ""},
    {A::EmailUpdated, L::Account, "Your email has been updated successfully.", "Dismiss", ""},
    {A::RedirectToQuendralWebsite, L::Default, "You are about to be redirected to the Quendral web site.", "Confirm",
     "Cancel"},
    {A::RedirectToExternalWebsite, L::Default, "You are about to be redirected to an external web site.", "Confirm",
     "Cancel"},
    {A::RewardedAdNotAvailable, L::Default, "A rewarded ad is not available at this time. Please try again soon.",
     "Dismiss", ""},
}};

using Common::Core::Loading::New::Loader;
using Common::Core::Loading::New::PopupLoader;

constexpr float kBackdropDim = 0.35f;  // lighter than other pop-ups: the table stays readable behind
constexpr Engine::Color kHeadingColour = Engine::Color::FromBytes(255, 215, 90);
// Distance of each button's centre from the middle when both show. With the 260 wide buttons of
// Prefab they span -280 to -20 and 20 to 280, which leaves a gap of 40 and stays inside the 720
// wide panel.
constexpr float kButtonOffset = 150;

// Show requests are numbered: the fill of an earlier Show whose pop-up arrived late must not overwrite a later
// Show that was filled in the meantime (the later one always wins, as when the alert was already open).
struct Requests {
  // The number given to the newest request; it is raised when Show is called, not when the fill
  // runs, so it records the order of the calls.
  uint64_t last = 0;
  // The highest number that has filled an alert. It is not reset when an alert closes; numbers
  // only grow, so a later Show still passes.
  uint64_t filled = 0;
};
// The counters live in a function static, and the reset is registered once, on the first call.
// Both must go back to zero together: if only last were reset, new requests would start at 1 and
// be dropped until they caught up with filled.
Requests& TheRequests() {
  static Requests requests;
  static const bool registered = Engine::Statics::Register([] { requests = {}; });
  (void)registered;
  return requests;
}

// Runs the fill of request `id` unless a later one has been filled.
void FillIfLatest(uint64_t id, const std::function<void(UserAlert&)>& fill) {
  UserAlert* alert = UserAlert::Instance();
  Requests& requests = TheRequests();
  // Example: requests 1 and 2 wait for their pop-up. If 2 fills first, filled becomes 2 and
  // request 1 is dropped because 1 < 2. If 1 fills first, 2 still passes and replaces its texts
  // and callbacks. Without an open alert the request is dropped and filled stays as it was.
  if (!alert || id < requests.filled) return;
  requests.filled = std::max(requests.filled, id);
  fill(*alert);
}

void SetLabel(Engine::Button& button, const std::string& label) {
  if (Engine::Text* text = button.gameObject()->GetComponentInChildren<Engine::Text>(true)) text->text = label;
}

// Reads the label back from the button itself, so a hidden button reports the text it still
// carries. A missing button or one without a text gives an empty string.
std::string LabelOf(const Engine::Ref<Engine::Button>& button) {
  const Engine::Text* text = button ? button->gameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
  return text ? text->text : std::string();
}

}  // namespace

std::string UserAlert::Heading(LabelType labelType) {
  switch (labelType) {
    case LabelType::Warning:
      return "Warning";
    case LabelType::TrainingMode:
      return "Training Mode";
    case LabelType::Account:
      return "Account";
    default:
      return "Alert";
  }
}

std::optional<UserAlert::AlertData> UserAlert::GetAlertDataForType(AlertType alertType) {
  for (const Row& row : kRows) {
    if (row.type != alertType) continue;
    AlertData data;
    data.labelType = row.labelType;
    data.message = row.message;
    // An empty label in the table is what hides a button; there is no separate flag in the row.
    // NetworkIssue, with "Dismiss" and "", gives showConfirm true and showCancel false.
    data.showConfirm = !row.confirmLabel.empty();
    data.showCancel = !row.cancelLabel.empty();
    // A hidden button keeps the record's default label.
    if (data.showConfirm) data.confirmLabel = row.confirmLabel;
    if (data.showCancel) data.cancelLabel = row.cancelLabel;
    return data;
  }
  return std::nullopt;
}

UserAlert* UserAlert::Instance() { return Engine::InstanceSlot<UserAlert>::Get(); }

bool UserAlert::IsOpen() { return Instance() != nullptr; }

// The pointer leads into the open alert itself, so its contents change with the next refill and it
// must not be kept beyond the life of that alert.
const UserAlert::Shown* UserAlert::Current() { return Instance() ? &Instance()->shown_ : nullptr; }

void UserAlert::Show(AlertType alertType, std::function<void()> onConfirm, std::function<void()> onCancel) {
  // A kind without a row changes nothing, so it is no later request either.
  const uint64_t id = GetAlertDataForType(alertType) ? ++TheRequests().last : 0;
  Load([id, alertType, onConfirm = std::move(onConfirm), onCancel = std::move(onCancel)] {
    // The type is looked up again when the fill runs, so only the kind and the callbacks have to
    // wait for the pop-up.
    FillIfLatest(id, [&](UserAlert& alert) { alert.SetWithType(alertType, onConfirm, onCancel); });
  });
}

void UserAlert::Show(LabelType labelType, std::string message, bool showConfirm, bool showCancel,
                     std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                     std::string cancelLabel) {
  // Only turns the kind into its heading text; the overload called here takes the request number,
  // so one Show uses up one number.
  Show(Heading(labelType), std::move(message), showConfirm, showCancel, std::move(onConfirm), std::move(onCancel),
       std::move(confirmLabel), std::move(cancelLabel));
}

void UserAlert::Show(std::string heading, std::string message, bool showConfirm, bool showCancel,
                     std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                     std::string cancelLabel) {
  const uint64_t id = ++TheRequests().last;
  // Captures copies, because the fill may run long after this call has returned and its parameters
  // are gone. The inner lambda may capture by reference since FillIfLatest runs it before
  // returning.
  Load([=] {
    FillIfLatest(id, [&](UserAlert& alert) {
      alert.SetWithData(heading, message, showConfirm, showCancel, onConfirm, onCancel, confirmLabel, cancelLabel);
    });
  });
}

// Has three ways to reach onLoaded: at once on an open alert, right after building the alert
// directly, or from the loader's completion. An empty onLoaded is allowed and merely makes sure
// that an alert is open.
void UserAlert::Load(std::function<void()> onLoaded) {
  if (IsOpen()) {
    if (onLoaded) onLoaded();
    return;
  }
  if (!Loader::Instance() || !PopupLoader::Instance()) {
    // No pop-up loader to place it: the alert opens on its own canvas over the active scene.
    Engine::Instantiate(Prefab());
    // The alert counts as open once its OnEnable has filled the instance slot. If that has not
    // happened by the time Instantiate returns, onLoaded is not run.
    if (IsOpen() && onLoaded) onLoaded();
    return;
  }
  // The fill step follows once the pop-up exists; a pop-up that failed to open is not asked for again, or a
  // missing entry would retry (and log) every frame.
  Loader::LoadAdditiveScene(AdditiveSceneType::Alert, false, [onLoaded = std::move(onLoaded)] {
    // The alert is open at this point, so this call takes the first branch of Load and cannot
    // start another load.
    if (IsOpen()) Load(onLoaded);
  });
}

void UserAlert::ForceClose() {
  // Acts only on the alert that is open now. It does not withdraw a Show whose pop-up is still on
  // its way, and the stored callbacks are not run.
  if (UserAlert* alert = Instance()) alert->SetActive(false, true);
}

// Calling this or SetWithData directly takes no request number, so a Show that is still waiting
// can fill over the result.
void UserAlert::SetWithType(AlertType alertType, std::function<void()> onConfirm, std::function<void()> onCancel) {
  const std::optional<AlertData> data = GetAlertDataForType(alertType);
  if (!data) return;
  SetWithData(data->labelType, data->message, data->showConfirm, data->showCancel, std::move(onConfirm),
              std::move(onCancel), data->confirmLabel, data->cancelLabel);
}

void UserAlert::SetWithData(LabelType labelType, std::string message, bool showConfirm, bool showCancel,
                            std::function<void()> onConfirm, std::function<void()> onCancel,
                            std::string confirmLabel, std::string cancelLabel) {
  SetWithData(Heading(labelType), std::move(message), showConfirm, showCancel, std::move(onConfirm),
              std::move(onCancel), std::move(confirmLabel), std::move(cancelLabel));
}

// The one place that writes the alert's contents. Each text and button may be unset in the scene
// and is then skipped. The order at the end matters: shown_ must be complete before
// ArrangeButtons, which reads the two show flags from it.
void UserAlert::SetWithData(std::string heading, std::string message, bool showConfirm, bool showCancel,
                            std::function<void()> onConfirm, std::function<void()> onCancel,
                            std::string confirmLabel, std::string cancelLabel) {
  // Alert texts are plain: many come from the server (its messages, the update notice), none of ours is styled.
  Engine::Log::Info("UserAlert: ", Engine::Log::Quote(heading), ": ", Engine::Log::Quote(message, kLoggedMessageBytes));
  if (headingText) headingText->text = Engine::RichText::Escape(heading);
  if (messageText) messageText->text = Engine::RichText::Escape(message);
  if (confirmButton) {
    confirmButton->gameObject()->SetActive(showConfirm);
    // Only a shown button gets the new label; a hidden one keeps its old text, which LabelOf then
    // copies into the record.
    if (showConfirm) SetLabel(*confirmButton, confirmLabel);
  }
  if (cancelButton) {
    cancelButton->gameObject()->SetActive(showCancel);
    if (showCancel) SetLabel(*cancelButton, cancelLabel);
  }
  // The record takes the text as displayed, so Current gives the escaped form where a text object
  // exists and the caller's raw string where none does.
  shown_.heading = headingText ? headingText->text : heading;
  shown_.message = messageText ? messageText->text : message;
  // A button missing from the scene counts as hidden even when the caller asked for it, so the
  // remaining one is placed in the middle.
  shown_.showConfirm = confirmButton && showConfirm;
  shown_.showCancel = cancelButton && showCancel;
  shown_.confirmLabel = LabelOf(confirmButton);
  shown_.cancelLabel = LabelOf(cancelButton);
  shown_.onConfirm = std::move(onConfirm);
  shown_.onCancel = std::move(onCancel);
  // Tells RunThenClose that the alert was refilled while a callback ran. A fill path that skipped
  // this step would have its alert closed as soon as that callback returned.
  ++fills_;
  ArrangeButtons();
}

// ---------------------------------------------------------------- lifecycle

void UserAlert::OnEnable() {
  AdditiveBase::OnEnable();
  Engine::InstanceSlot<UserAlert>::Set(this);
  // The buttons are hooked once here, so the references must be set before the alert is enabled.
  // The handlers look up the callback in shown_ at the press, so a refill needs no new hook.
  bindings_.Bind(confirmButton, [this] { OnConfirmPressed(); });
  bindings_.Bind(cancelButton, [this] { OnCancelPressed(); });
  // Starts the record from what the scene or Prefab holds, so that Current matches the screen even
  // before the first fill.
  shown_.heading = headingText ? headingText->text : std::string();
  shown_.message = messageText ? messageText->text : std::string();
  shown_.showConfirm = confirmButton && confirmButton->gameObject()->activeSelf();
  shown_.showCancel = cancelButton && cancelButton->gameObject()->activeSelf();
  shown_.confirmLabel = LabelOf(confirmButton);
  shown_.cancelLabel = LabelOf(cancelButton);
  SetActive(true, true);
}

void UserAlert::OnUnload() { Engine::InstanceSlot<UserAlert>::Release(this); }

void UserAlert::OnDisable() {
  // Also covers a disable that did not go through OnUnload. After a close, a Show in the same
  // frame may already have opened a new alert, so the release names this object.
  Engine::InstanceSlot<UserAlert>::Release(this);
  bindings_.Clear();
}

void UserAlert::OnConfirmPressed() { RunThenClose(shown_.onConfirm); }

void UserAlert::OnCancelPressed() { RunThenClose(shown_.onCancel); }

void UserAlert::RunThenClose(std::function<void()> callback) {
  // The callback runs on its own copy: it may refill this alert, replacing the stored callbacks under it.
  const int fillsBefore = fills_;
  // Runs while this alert still holds the instance slot, so a Show inside the callback finds it
  // open and refills it at once. Example: fills_ is 1 at the press, the callback shows a
  // follow-up, fills_ becomes 2 and the alert stays. A Show made after the callback has returned
  // does not count. An empty callback just closes the alert.
  if (callback) callback();
  // A callback that showed a follow-up alert has refilled this one; closing now would lose that alert unseen.
  if (fills_ != fillsBefore) return;
  SetActive(false, true);
}

// Moves the buttons only sideways and keeps their height. Both shown gives x = -150 for confirm
// and 150 for cancel; otherwise both go to 0, where at most one of them is visible. This runs on
// each fill, as a refill may change the number of buttons.
void UserAlert::ArrangeButtons() {
  const bool both = shown_.showConfirm && shown_.showCancel;
  auto place = [](const Engine::Ref<Engine::Button>& button, float x) {
    if (!button) return;
    if (auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>())
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  };
  place(confirmButton, both ? -kButtonOffset : 0);
  place(cancelButton, both ? kButtonOffset : 0);
}

// ---------------------------------------------------------------- the look

Engine::Prefab UserAlert::Prefab() {
  return {"UserAlert", [](Engine::GameObject& root) {
            using namespace Engine::UI;
            Fill().ApplyTo(Engine::RectTransform::On(root));
            auto* canvas = root.AddComponent<Engine::Canvas>();
            // The pop-up may sit below another canvas, so it sets its own sorting order instead of
            // taking over the parent's.
            canvas->overrideSorting = true;
            canvas->sortingOrder = kSortingOrder;
            auto* scaler = root.AddComponent<Engine::CanvasScaler>();
            scaler->referenceResolution = {1280, 720};
            scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;  // as every built canvas
            root.AddComponent<Engine::GraphicRaycaster>();
            root.AddComponent<Engine::CanvasGroup>();
            auto* alert = root.AddComponent<UserAlert>();

            Engine::GameObject* panel = Common::PopupFrame::NewPanel(root, 720, 400, kBackdropDim);
            alert->headingText = NewText(panel, "Heading", "Alert", At(Anchor::Top, 0, -24, 640, 60),
                                         {.size = 36, .color = kHeadingColour, .style = Engine::FontStyle::Bold,
                                          .shadow = true});
            Engine::Text* message = NewText(panel, "Message", "", At(0, 10, 640, 200), {.size = 26, .bestFit = true});
            alert->messageText = message;
            alert->confirmButton = NewButton(panel, "Confirm", "ui_button_green", "Confirm",
                                             At(Anchor::Bottom, 0, 36, 260, 72));
            alert->cancelButton = NewButton(panel, "Cancel", "ui_button_red", "Cancel",
                                            At(Anchor::Bottom, 0, 36, 260, 72));
            // Both buttons are built at the same spot in the middle, so one must start hidden;
            // ArrangeButtons moves them apart when a fill shows both. This also matches the
            // defaults of Shown, with confirm visible and cancel hidden.
            alert->cancelButton->gameObject()->SetActive(false);
          }};
}

}  // namespace Common::Core::AppUI::Universal
