#pragma once
// UserAlert: the app-wide alert, a heading, a message and up to two buttons over whatever scene is showing, with
// the table of app-wide alert kinds.
//
// This is the alert's least form, for the start-up checks that show it: the table of kinds and the three Show
// forms. Until the alert pop-up is built, a Show keeps the request as the alert now showing (a new one replaces
// it, as an open alert is refilled) and writes it to the log; nothing is drawn and no button can be pressed.
#include <functional>
#include <optional>
#include <string>

namespace Common::Core::AppUI::Universal {

class UserAlert {
 public:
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

  // What the alert shows, with the callbacks of its buttons (either may be empty).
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

  static bool IsOpen();
  // The alert now showing, or nullptr.
  static const Shown* Current();
  // Closes the open alert without running a callback.
  static void ForceClose();
};

}  // namespace Common::Core::AppUI::Universal
