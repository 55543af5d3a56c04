/*
 * Keeps one row's choice and its two buttons in step. The choice comes from the stored record
 * through LoadConsent, or from the pop-up or a press through UpdateState, and both end by
 * redrawing the buttons. Only the two press handlers go on to NotifyController, so loading or
 * showing a choice does not write it back.
 */
#include "community/privacy/GDPROption.h"

#include "community/privacy/DataPrivacyController.h"
#include "community/privacy/DataPrivacyInterface.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Common::Core::Privacy::GDPR {

namespace {
constexpr const char* kGreyButton = "ui_button_gray";
constexpr const char* kAcceptButton = "ui_button_green";
constexpr const char* kRejectButton = "ui_button_red";

const char* NameOf(GDPROption::OptionType option) {
  return option == GDPROption::OptionType::Analytics ? "Analytics" : "PersonalisedAds";
}

// The chosen button shows its own colour in full even though it can't be pressed again; the other is grey.
void Show(Engine::Button* button, bool usable, const char* chosenSprite) {
  if (!button) return;
  button->interactable = usable;
  button->colors.disabledColor = Engine::Color::white();
  if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetSprite(usable ? kGreyButton : chosenSprite);
}
}  // namespace

void GDPROption::Awake() { userConsent = Consent::Unset; }

void GDPROption::Start() { LoadConsent(); }

void GDPROption::OnEnable() {
  bindings_.Bind(acceptBtn, [this] { AcceptPressed(); });
  bindings_.Bind(rejectBtn, [this] { RejectPressed(); });
}

void GDPROption::OnDisable() {
  bindings_.Clear();
}

void GDPROption::LoadConsent() {
  const auto stored = DataPrivacyController::DataConsent();
  const Setting setting = option == OptionType::Analytics ? stored.analytics : stored.advertisingIdentifier;
  // Cast by number: both enums must keep the same values, Rejected 1 and Accepted 2, or the row
  // would show the wrong choice.
  userConsent = static_cast<Consent>(static_cast<int>(setting));
  Engine::Log::Info("Load Consent ", NameOf(option), " : ", NameOf(setting));
  // Frees the pop-up's ShowUserRecordChoice, which waits for this so that its own value lands
  // last. Nothing here sets it back to false.
  loaded_ = true;
  UpdateButtonColours();
}

void GDPROption::UpdateState(Consent consent) {
  userConsent = consent;
  UpdateButtonColours();
}

// Accepted gives a green locked accept button and a grey usable reject button; Unset leaves both
// grey and usable.
void GDPROption::UpdateButtonColours() {
  Show(acceptBtn.Get(), userConsent != Consent::Accepted, kAcceptButton);
  Show(rejectBtn.Get(), userConsent != Consent::Rejected, kRejectButton);
}

void GDPROption::AcceptPressed() {
  // Comes first because NotifyController sends userConsent.
  UpdateState(Consent::Accepted);
  NotifyController();
}

void GDPROption::RejectPressed() {
  UpdateState(Consent::Rejected);
  NotifyController();
}

// Without an enabled pop-up the press changes only the row's look. An Unset choice would be sent
// as a rejection, so a choice must be set first.
void GDPROption::NotifyController() {
  if (DataPrivacyInterface* popup = DataPrivacyInterface::Instance())
    popup->OnUserConsent(option, userConsent == Consent::Accepted);
}

}  // namespace Common::Core::Privacy::GDPR
