#pragma once
// DataPrivacyInterface: the consent pop-up (additive type DataPrivacy). Each row's choice is written into the
// stored record at once; Confirm, usable only once no setting is Unset, posts the advertising choice when it
// changed, lets the analytics apply theirs and closes the pop-up. Its links open the analytics' personal-data
// page and the website's privacy pages after the redirect alert.
//
// Enabling: becomes Instance; the change flag clears; the buttons are wired. Each row loads the stored setting
// on its own first frame; for a signed-in player the advertising row then shows the user record's choice (the
// server's word on it), which stays on the row only and is stored once the player presses a button.
#include <string>
#include <vector>

#include "community/privacy/GDPROption.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Core::Privacy::GDPR {

class DataPrivacyInterface : public Common::Core::AdditiveBase {
 public:
  using OptionType = GDPROption::OptionType;

  static constexpr std::string_view kCcpaPath = "privacy/ccpa/";
  static constexpr std::string_view kOptOutPath = "privacy/settings/";

  // ---- set in the scene
  std::vector<Engine::Ref<GDPROption>> options;
  Engine::Ref<Engine::Button> analyticsPrivacyBtn;
  Engine::Ref<Engine::Button> ccpaBtn;
  Engine::Ref<Engine::Button> dataSharingOptOutBtn;
  Engine::Ref<Engine::Button> confirmBtn;

  bool personalisedAdsConsentChanged = false;
  // The page waiting for the redirect alert's answer.
  std::string currentUrl;

  static DataPrivacyInterface* Instance();
  static bool PersonalisedAdsAllowed();
  static bool AnalyticsAllowed();

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::DataPrivacy; }

  void OnUserConsent(OptionType option, bool consentGiven);
  void Confirm();
  void ConsentUpdated();
  void OpenExternalUrl(const std::string& url, bool external);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine ShowUserRecordChoice();

  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Core::Privacy::GDPR
