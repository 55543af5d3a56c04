/*
 * Turns button presses on the developer panel into changes of static settings or calls to other
 * parts of the app. After the admission check Wire ties the buttons to their handlers, and Refresh
 * copies settings and availability back to the widgets. The advert and review handlers share one
 * path: start from the current values, overlay the typed numbers, show the warnings, store,
 * refresh. The tools that open something inside the app end by hiding the panel. Widget references
 * may be empty, so they are tested before use.
 */
#include "tools/dev/TestingPanel.h"

#include <optional>

#include "backend/APIInterface.h"
#include "community/ads/AdManager.h"
#include "backend/NotificationManager.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/PublicConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/AppConstants.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/UIManagerState.h"
#include "tools/dev/DeveloperAccess.h"
#include "tools/dev/IntegerText.h"
#include "tools/dev/UserGameData.h"
#include "tools/support/SupportManager.h"
#include "tools/ticket/TicketInterface.h"

namespace Common::Testing {

namespace {

using Common::Core::API::Persistence;
using Common::Core::AppUI::Universal::UserAlert;
using Common::UI::BigWinInterface;

// A missing field, or one whose placeholder is not a Text, is skipped. The current value goes into
// the placeholder and not the text, because ReadNumber would take text as typed input.
void SetPlaceholder(Engine::InputField* field, const std::string& text) {
  if (field == nullptr) return;
  if (auto* placeholder = dynamic_cast<Engine::Text*>(field->placeholder.Get())) placeholder->text = text;
}

void SetUsable(Engine::Button* button, bool usable) {
  if (button != nullptr) button->interactable = usable;
}

// The reference is resolved once, while wiring, so a button assigned to the panel after Start gets
// no listener.
void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (Engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

using Common::Core::Advertising::AdManager;

void ShowNotInGame() {
  UserAlert::Show(UserAlert::LabelType::Default, TestingPanel::kNotInGame, true, true, {}, {});
}

}  // namespace

// ---- opening -------------------------------------------------------------------------------------------------

void TestingPanel::Start() {
  // When Admit refuses, nothing is wired, so a press reaches no handler.
  if (!DeveloperAccess::Admit(*this, layoutPreview, "TestingPanel")) return;
  Wire();
  // Refresh does not set this button, so its state is settled here.
  SetUsable(validateBundlesBtn.Get(), false);
  Refresh();
}

void TestingPanel::Show() {
  SetActive(true, false);
  Refresh();
}

void TestingPanel::Hide() { SetActive(false, false); }

bool TestingPanel::IsGame() { return Common::Core::AppUI::UIManagerState::IsActiveSceneGameScene(); }

// Hands out a pointer into the capturer, not a copy, so use it at once and do not store it. An
// empty picture counts as none, which lets callers test for null alone.
const Engine::Texture2D* TestingPanel::LastScreenshot() {
  const auto* capturer = Common::Mother::Universal::Game::CaptureScreenshot::GetInstance();
  return capturer != nullptr && !capturer->Screenshot.empty() ? &capturer->Screenshot : nullptr;
}

// All trailing slashes of the root are dropped because the path brings its own: a root ending in
// "//" joined with "/dev/tools.php" has a single slash between them.
std::string TestingPanel::SitePage(std::string_view path) {
  std::string root = Common::Core::API::PublicConstants::BaseServerUrl();
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root + std::string(path);
}

void TestingPanel::Wire() {
  Listen(closeBtn, [this] { OnClose(); });
  Listen(adSettingsBtn, [this] { OnAdSettings(); });
  Listen(timedAdBtn, [this] { OnTimedAd(); });
  Listen(reviewPromptBtn, [this] { OnReviewPrompt(); });
  Listen(fakeBigHitBtn, [this] { OnFakeBigHit(); });
  Listen(showBigHitBtn, [this] { OnShowBigHit(); });
  Listen(uploadedBigHitsBtn, [this] { OnUploadedBigHits(); });
  Listen(validateBundlesBtn, [this] { OnValidateBundles(); });
  Listen(qvDevToolsBtn, [this] { OnDevTools(); });
  Listen(postGameDataBtn, [this] { OnPostGameData(); });
  Listen(paytableTestingBtn, [this] { OnPaytableTesting(); });
  Listen(ticketButton, [this] { OnTicket(); });
  Listen(updateAppPromptBtn, [this] { OnUpdateAppPrompt(false); });
  Listen(updateAppPromptForceLockBtn, [this] { OnUpdateAppPrompt(true); });
  Listen(scheduleNotificationButton, [this] { OnScheduleNotification(); });
}

void TestingPanel::Refresh() {
  const bool inGame = IsGame();
  SetUsable(fakeBigHitBtn.Get(), inGame);
  SetUsable(paytableTestingBtn.Get(), inGame);
  SetUsable(showBigHitBtn.Get(), inGame && LastScreenshot() != nullptr);

  SetPlaceholder(reviewPromptInput.Get(), Engine::Str("Review Prompt: ", Persistence::reviewPromptFrequency));
  // Set without notifying, so showing the stored value does not count as a change by the user.
  if (Engine::Toggle* toggle = reviewPromptToggle.Get()) toggle->SetIsOnWithoutNotify(Persistence::reviewPromptEnabled);

  SetPlaceholder(adStartInput.Get(), Engine::Str("Ad Start: ", AdManager::InterstitialStart));
  SetPlaceholder(adFrequencyInput.Get(), Engine::Str("Ad Frequency: ", AdManager::InterstitialFrequency));
  SetPlaceholder(adRewardedPromptInput.Get(), Engine::Str("Rewarded Prompt: ", AdManager::RewardedAdPromptDelta));
  // The count is split as seconds: 150 shows 2 minutes and 30 seconds. Whole hours are left out,
  // so 3700 shows 1 and 40.
  const int delay = static_cast<int>(AdManager::InterstitialTimeDelay.count());
  SetPlaceholder(timedAdMinMinutes.Get(), Engine::Str("Minutes: ", (delay / 60) % 60));
  SetPlaceholder(timedAdMinSeconds.Get(), Engine::Str("Seconds: ", delay % 60));

  // DataValid turns true at the deal, so a hand still waiting for its draw can be posted too.
  SetUsable(postGameDataBtn.Get(), UserGameData::DataValid());
}

// ---- typed settings ------------------------------------------------------------------------------------------

std::optional<int> TestingPanel::ReadNumber(Engine::InputField* field, std::string_view name, std::string& warnings) {
  // Blank and unreadable fields both return nothing, so the caller keeps its current value; only
  // the unreadable one adds a warning.
  if (field == nullptr || field->text().empty()) return std::nullopt;
  std::optional<int> number = ParseInteger(field->text());
  if (!number) {
    // Warnings share one line, parted by a blank: "Ad Start needs a whole number. Ad Frequency
    // needs a whole number."
    if (!warnings.empty()) warnings += " ";
    warnings += Engine::Str(name, " needs a whole number.");
    return std::nullopt;
  }
  // Emptied once the number is taken, so the next press does not apply it again and the refreshed
  // placeholder can show.
  field->SetText("");
  return number;
}

void TestingPanel::ShowWarnings(const std::string& warnings) {
  // An empty string is written too: that wipes the message left by an earlier press. Only the log
  // skips it.
  if (Engine::Text* text = warningText.Get()) text->text = warnings;
  if (!warnings.empty()) Engine::Log::Warning("TestingPanel: ", warnings);
}

void TestingPanel::OnAdSettings() {
  std::string warnings;
  // The setter takes all three numbers at once, so each starts from its current value. Typing 5
  // into Ad Frequency alone passes the old start, 5 and the old rewarded number.
  int start = AdManager::InterstitialStart;
  int frequency = AdManager::InterstitialFrequency;
  int rewarded = AdManager::RewardedAdPromptDelta;
  if (auto n = ReadNumber(adStartInput.Get(), "Ad Start", warnings)) start = *n;
  if (auto n = ReadNumber(adFrequencyInput.Get(), "Ad Frequency", warnings)) frequency = *n;
  if (auto n = ReadNumber(adRewardedPromptInput.Get(), "Rewarded Prompt", warnings)) rewarded = *n;
  ShowWarnings(warnings);
  AdManager::ForceSetInterstitialFrequency(start, frequency, rewarded);
  Refresh();
}

void TestingPanel::OnReviewPrompt() {
  std::string warnings;
  int frequency = Persistence::reviewPromptFrequency;
  if (auto n = ReadNumber(reviewPromptInput.Get(), "Review Prompt", warnings)) frequency = *n;
  ShowWarnings(warnings);
  // The toggle is stored even when the typed number was rejected; the frequency then keeps its old
  // value.
  if (const Engine::Toggle* toggle = reviewPromptToggle.Get()) Persistence::reviewPromptEnabled = toggle->isOn();
  Persistence::reviewPromptFrequency = frequency;
  Refresh();
}

// ---- the big-win pop-up --------------------------------------------------------------------------------------

void TestingPanel::OnFakeBigHit() {
  // A missing big-win instance is taken to mean that no game is open, and the alert says so.
  if (BigWinInterface* bigWin = BigWinInterface::Instance()) {
    BigWinInterface::BigWinInfo info;
    info.winnings = 10000;
    info.debug = true;
    bigWin->OnBigWinAwarded(info, 0);
  } else {
    ShowNotInGame();
  }
  Hide();
}

void TestingPanel::OnShowBigHit() {
  if (BigWinInterface* bigWin = BigWinInterface::Instance()) {
    const Engine::Texture2D* screenshot = LastScreenshot();
    // The screenshot is looked up again at the press, as the one Refresh saw may be gone. An empty
    // texture takes its place, so null is not dereferenced.
    bigWin->ShowExistingBigHit(screenshot != nullptr ? *screenshot : Engine::Texture2D(), 0);
  } else {
    ShowNotInGame();
  }
  Hide();
}

// ---- pages, posts and other tools ----------------------------------------------------------------------------

void TestingPanel::OnClose() { SetActive(false, true); }

void TestingPanel::OnUploadedBigHits() { Engine::UrlOpener::Open(SitePage(kUploadedBigHitsPath)); }

void TestingPanel::OnDevTools() { Engine::UrlOpener::Open(SitePage(kDevToolsPath)); }

void TestingPanel::OnPostGameData() {
  // The record becomes text at the press, so a hand dealt while the post is under way does not
  // alter what is sent.
  const std::string data = UserGameData::GetData();
  // Locked before the post goes out, so a quick second press does not send the same record again.
  // The callback ignores its arguments, so success and failure both unlock it.
  SetUsable(postGameDataBtn.Get(), false);
  // The callback holds the button and not the panel, since the answer may come after the panel has
  // gone; SetUsable ignores null.
  Engine::Ref<Engine::Button> button = postGameDataBtn;
  auto answered = [button](bool, const std::string&) { SetUsable(button.Get(), true); };
  if (Common::Support::SupportManager::Instance() == nullptr) {
    // Without a support manager the post is dropped unanswered: the button must not stay locked.
    Engine::Log::Warning("TestingPanel: no support manager to post the game data");
    answered(false, {});
    return;
  }
  Common::Support::SupportManager::SubmitGameData(Common::Core::API::APIInterface::GetUser().formattedName, data,
                                                  answered);
}

void TestingPanel::OnPaytableTesting() {
  Common::Core::Loading::New::Loader::LoadAdditiveScene(AdditiveSceneType::PaytableTesting, false, {});
  Hide();
}

void TestingPanel::OnTicket() {
  Unfuddle::TicketInterface* form = Unfuddle::TicketInterface::Instance();
  // The panel stays open here, as there is no form to take its place.
  if (form == nullptr) {
    Engine::Log::Error(kMissingTicketForm);
    return;
  }
  form->Show();
  Hide();
}

// Both update buttons end here and differ only in forceLock, which is handed on to the alert. With
// no alert panel the press just hides this one.
void TestingPanel::OnUpdateAppPrompt(bool forceLock) {
  if (Common::Core::AppUI::AlertPanel* alerts = Common::Core::AppUI::AlertPanel::Instance()) {
    alerts->OpenUpdateAppVersionAlert(
        Engine::Str("There is a new update available. Current version is ", Common::Core::AppConstants::Version,
                    ". Update to <SERVER_VERSION> for the latest features."),
        Common::Core::AppConstants::AppStoreUrl(), forceLock);
  }
  Hide();
}

void TestingPanel::OnScheduleNotification() {
  const std::string message = Engine::Str(
      "Notifications will be scheduled at 1, 2 and 3 minutes in the same way as normal notifications. Opening one "
      "will cancel the others. Minimise/close the app now. Current player points: ",
      Common::Core::API::PlayerPointsAPI::GetPlayerPoints());
  // The second callback may run after this panel has gone, hence the Ref. The first needs nothing
  // from the panel and captures nothing.
  Engine::Ref<TestingPanel> self(this);
  UserAlert::Show(
      UserAlert::LabelType::Default, message, true, true,
      [] {
        // Scheduling waits for this callback and does not happen at the press; the manager is
        // looked up only now, and its absence brings a second alert.
        if (auto* notifications = Common::Core::Notifications::NotificationManager::Instance()) {
          notifications->ScheduleTestNotifications();
        } else {
          UserAlert::Show(UserAlert::LabelType::Warning,
                          "Notification Manager instance not found. Please notify developer. (Notifications will "
                          "not be scheduled).",
                          true, false, {}, {});
        }
      },
      [self] {
        if (TestingPanel* panel = self.Get()) panel->Refresh();
      });
  Hide();
}

}  // namespace Common::Testing
