#include "foundation/alerts/UserAlert.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Common::Core::AppUI::Universal {

namespace {

using A = UserAlert::AlertType;
using L = UserAlert::LabelType;

struct Row {
  A type;
  L labelType;
  std::string_view message;
  std::string_view confirmLabel;  // empty: no confirm button
  std::string_view cancelLabel;   // empty: no cancel button
};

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

std::optional<UserAlert::Shown>& Open() {
  static std::optional<UserAlert::Shown> open;
  static const bool registered = Engine::Statics::Register([] { open.reset(); });
  (void)registered;
  return open;
}

void Present(UserAlert::Shown shown) {
  Engine::Log::Info("Alert: ", shown.heading, ": ", shown.message);
  Open() = std::move(shown);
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
    data.showConfirm = !row.confirmLabel.empty();
    data.showCancel = !row.cancelLabel.empty();
    // A hidden button keeps the record's default label.
    if (data.showConfirm) data.confirmLabel = row.confirmLabel;
    if (data.showCancel) data.cancelLabel = row.cancelLabel;
    return data;
  }
  return std::nullopt;
}

void UserAlert::Show(AlertType alertType, std::function<void()> onConfirm, std::function<void()> onCancel) {
  const std::optional<AlertData> data = GetAlertDataForType(alertType);
  if (!data) return;
  Present({Heading(data->labelType), data->message, data->showConfirm, data->showCancel, data->confirmLabel,
           data->cancelLabel, std::move(onConfirm), std::move(onCancel)});
}

void UserAlert::Show(LabelType labelType, std::string message, bool showConfirm, bool showCancel,
                     std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                     std::string cancelLabel) {
  Show(Heading(labelType), std::move(message), showConfirm, showCancel, std::move(onConfirm), std::move(onCancel),
       std::move(confirmLabel), std::move(cancelLabel));
}

void UserAlert::Show(std::string heading, std::string message, bool showConfirm, bool showCancel,
                     std::function<void()> onConfirm, std::function<void()> onCancel, std::string confirmLabel,
                     std::string cancelLabel) {
  Present({std::move(heading), std::move(message), showConfirm, showCancel, std::move(confirmLabel),
           std::move(cancelLabel), std::move(onConfirm), std::move(onCancel)});
}

bool UserAlert::IsOpen() { return Open().has_value(); }

const UserAlert::Shown* UserAlert::Current() { return Open() ? &*Open() : nullptr; }

void UserAlert::ForceClose() { Open().reset(); }

}  // namespace Common::Core::AppUI::Universal
