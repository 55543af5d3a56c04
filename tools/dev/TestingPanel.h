#pragma once
// TestingPanel: the developers' pop-up (additive type Developer): advert and review-prompt settings on the fly,
// the big-win pop-up faked or shown again, the last hand posted to the game-data channel, the paytable tester,
// the ticket form, pages of the maker's site, test notifications and the update-app prompt.
//
// Start wires the buttons, makes the bundle check unusable and refreshes as on opening; Show refreshes again.
// Refresh: the big-hit and paytable buttons only in a game scene (show big hit only with a screenshot), the
// placeholders from the current settings, post game data only with a complete last-hand record.
//
// For anyone but a developer account the panel closes itself when it starts.
//
// Typed numbers are read with ParseInteger: a field that holds no whole number keeps its text, changes nothing
// and is named in warningText; the other fields still apply.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Testing {

class TestingPanel : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* kNotInGame = "You need to be in a game to use this feature.";
  static constexpr const char* kMissingTicketForm = "An instance of TicketInterface is missing and is required.";
  static constexpr std::string_view kUploadedBigHitsPath = "/ui/view/apps/?v=recent";
  static constexpr std::string_view kDevToolsPath = "/dev/tools.php";

  // ---- set in the scene
  Engine::Ref<Engine::Button> closeBtn, adSettingsBtn, timedAdBtn, reviewPromptBtn, fakeBigHitBtn, showBigHitBtn,
      uploadedBigHitsBtn, validateBundlesBtn, qvDevToolsBtn, postGameDataBtn, paytableTestingBtn;
  Engine::Ref<Engine::Button> ticketButton;  // optional
  Engine::Ref<Engine::Button> updateAppPromptBtn, updateAppPromptForceLockBtn;
  Engine::Ref<Engine::Button> scheduleNotificationButton;  // optional
  Engine::Ref<Engine::InputField> adStartInput, adFrequencyInput, adRewardedPromptInput, timedAdMinMinutes,
      timedAdMinSeconds, reviewPromptInput;
  Engine::Ref<Engine::Toggle> reviewPromptToggle;
  Engine::Ref<Engine::Text> warningText;  // optional: the fields that held no number
  // A picture of the layout for the preview scene: no account check, and nothing on it can be pressed.
  bool layoutPreview = false;

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::Developer; }
  void Show();
  void Hide();
  // The active scene is a game scene (UIManagerState::IsActiveSceneGameScene).
  static bool IsGame();
  // The screenshot capturer's last picture of the game area; nullptr without a capturer or a picture.
  static const Engine::Texture2D* LastScreenshot();
  // The maker's site root (a setting) joined with a path that starts with "/".
  static std::string SitePage(std::string_view path);

  // ---- the buttons
  void OnClose();
  void OnAdSettings();
  void OnTimedAd() {}
  void OnReviewPrompt();
  void OnFakeBigHit();
  void OnShowBigHit();
  void OnUploadedBigHits();
  void OnValidateBundles() {}
  void OnDevTools();
  void OnPostGameData();
  void OnPaytableTesting();
  void OnTicket();
  void OnUpdateAppPrompt(bool forceLock);
  void OnScheduleNotification();

  void Refresh();

 protected:
  void Start() override;

 private:
  void Wire();
  // The field's number, or nothing: an empty field silently, a bad one named in the warning.
  std::optional<int> ReadNumber(Engine::InputField* field, std::string_view name, std::string& warnings);
  void ShowWarnings(const std::string& warnings);
};

}  // namespace Common::Testing
