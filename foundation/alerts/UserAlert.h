#pragma once
// UserAlert: the app-wide alert, a pop-up with a heading, a message and up to two buttons over whatever scene is
// showing, with the table of app-wide alert kinds.
//
// Opening: every Show asks the loader for the pop-up of type Alert (the pop-up loader instantiates it from its
// list, kPrefabAddress) and fills it as soon as it exists; while an alert is open a further Show refills it at
// once: texts, buttons and both callbacks are replaced, there is no queue. A button runs its callback first and
// then closes the alert (its object is destroyed), unless the callback showed a follow-up alert, which then stays. Where no loader or pop-up loader exists (a game scene run by
// itself) the alert is built straight into the active scene on its own canvas, so the player still sees it.
//
// Lifecycle: enabled -> Instance, buttons hooked, shown; disabled -> Instance cleared, buttons unhooked. The pop-up
// exists only while it shows.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Text.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Core::AppUI::Universal {

class UserAlert : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* kPrefabAddress = "Popups/UserAlert";
  // Above the scenes' canvases, below the loading screen.
  static constexpr int kSortingOrder = 900;

  // The heading kind; any value outside 1..3 gives "Alert".
  enum class LabelType : int { Default = 0, Warning = 1, TrainingMode = 2, Account = 3 };

  enum class AlertType : int {
    None = 0,
    EmailInUse = 2,
    ResetStats = 3,
    NetworkIssue = 4,
    DownloadNoInternet = 5,
    DownloadHadError = 6,
    CameraUnavailable = 8,
    CameraPermission = 9,
    PhotoUploadError = 10,
    PlayNeedsLogin = 11,
    GameLowCredits = 14,
    PlayingOffline = 15,
    IncompatibleDevice = 16,
    ConfirmSignOut = 17,
    StatsUpdated = 18,
    MemoryTooLow = 19,
    FinishHand = 20,
    AppleLoginUnsupported = 23,
    GameUnavailable = 24,
    DownloadAdditional = 25,
    ConfirmDeleteData = 26,
    ConfirmDeleteGames = 27,
    FeatureIsGame = 31,
    PersonalInfoRequired_Facebook = 32,
    PersonalInfoRequired_Apple = 33,
    EmailUpdated = 34,
    RedirectToQuendralWebsite = 36,
    RedirectToExternalWebsite = 37,
    RewardedAdNotAvailable = 38,
    EmailConfirmationRequired = 39,
  };

  // One row of the table. A hidden button's label is never displayed.
  struct AlertData {
    LabelType labelType = LabelType::Default;
    std::string message;
    bool showConfirm = true;
    bool showCancel = false;
    std::string confirmLabel = "Confirm";
    std::string cancelLabel = "Cancel";
  };

  // What the alert shows, with the callbacks of its buttons (either may be empty). A hidden button keeps the
  // label it had.
  struct Shown {
    std::string heading;
    std::string message;
    bool showConfirm = true;
    bool showCancel = false;
    std::string confirmLabel;
    std::string cancelLabel;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
  };

  static std::string Heading(LabelType labelType);
  // The row of a kind; nullopt for a kind without one (None, EmailConfirmationRequired, any other value).
  static std::optional<AlertData> GetAlertDataForType(AlertType alertType);

  // A kind without a row changes nothing.
  static void Show(AlertType alertType, std::function<void()> onConfirm = {}, std::function<void()> onCancel = {});
  static void Show(LabelType labelType, std::string message, bool showConfirm, bool showCancel,
                   std::function<void()> onConfirm, std::function<void()> onCancel,
                   std::string confirmLabel = "Confirm", std::string cancelLabel = "Cancel");
  static void Show(std::string heading, std::string message, bool showConfirm, bool showCancel,
                   std::function<void()> onConfirm, std::function<void()> onCancel,
                   std::string confirmLabel = "Confirm", std::string cancelLabel = "Cancel");

  // Makes sure an alert is open, then runs onLoaded (at once when one is open).
  static void Load(std::function<void()> onLoaded);
  static bool IsOpen();
  static UserAlert* Instance();
  // What the open alert shows, or nullptr.
  static const Shown* Current();
  // Closes the open alert without running a callback.
  static void ForceClose();

  // Fill this alert. A kind without a row changes nothing (the earlier texts and callbacks stay).
  void SetWithType(AlertType alertType, std::function<void()> onConfirm, std::function<void()> onCancel);
  void SetWithData(LabelType labelType, std::string message, bool showConfirm, bool showCancel,
                   std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                   std::string cancelLabel);
  void SetWithData(std::string heading, std::string message, bool showConfirm, bool showCancel,
                   std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                   std::string cancelLabel);

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::Alert; }

  // The pop-up's look: a dimmed backdrop that takes every touch, a panel with "Heading", "Message" and the
  // buttons "Confirm" and "Cancel" (each with its "Label").
  static Engine::Prefab Prefab();

  // ---- set in the scene
  Engine::Ref<Engine::Text> headingText;
  Engine::Ref<Engine::Text> messageText;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Button> cancelButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A closing alert stops being the open one at once: a Show in the same frame opens a new alert.
  void OnUnload() override;

 private:
  void OnConfirmPressed();
  void OnCancelPressed();
  void RunThenClose(std::function<void()> callback);
  // Two buttons side by side, one alone in the middle.
  void ArrangeButtons();

  Shown shown_;
  int fills_ = 0;
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Core::AppUI::Universal
