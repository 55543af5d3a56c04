/*
 * Runs the support form from typing to the reply. Start wires the controls and calls Show, which
 * puts them in their initial state; each edit then updates the counter and decides whether submit
 * can be pressed. Submitting locks the form and sends the message twice, to the backend and as a
 * chat post. Only the chat post reports back here, and its reply either closes the form or unlocks
 * it for another try.
 */
#include "tools/support/SupportInterface.h"

#include "backend/Connection.h"
#include "backend/MotherAPI.h"
#include "backend/Persistence.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/AppConstants.h"
#include "tools/support/SupportManager.h"

namespace Common::Support {

using Common::Core::API::Persistence;
using Common::Core::AppUI::Universal::UserAlert;

void SupportInterface::Start() {
  if (auto* submit = submitButton.Get()) {
    submit->SetListener([this] { OnSubmitClicked(); });
    // There is no text yet, so submit stays locked until OnMessageValueChanged sees some.
    submit->SetInteractable(false);
  }
  if (auto* close = closeButton.Get()) close->SetListener([this] { Close(); });
  if (auto* input = messageInputField.Get()) {
    input->onValueChanged.AddListener([this](const std::string& value) { OnMessageValueChanged(value); });
    input->SetTextWithoutNotify("");
  }
  Show();
}

void SupportInterface::Show() {
  if (auto* topics = categoryDropdown.Get()) {
    topics->interactable = true;
    topics->SetValueWithoutNotify(0);
  }
  // The text below is cleared without a notification, so the change handler won't reset the
  // counter or lock submit; Show does both itself.
  if (auto* counter = charLimitText.Get()) counter->text = "0/" + std::to_string(kCharacterLimit);
  if (auto* input = messageInputField.Get()) {
    input->interactable = true;
    input->SetTextWithoutNotify("");
  }
  if (auto* submit = submitButton.Get()) submit->SetInteractable(false);
  if (auto* close = closeButton.Get()) close->SetInteractable(true);
}

void SupportInterface::OnMessageValueChanged(const std::string& value) {
  // Code points are counted, not bytes, so a four-byte emoji code point adds 1: "Hi" plus one such
  // emoji shows 3/1000.
  if (auto* counter = charLimitText.Get())
    counter->text = std::to_string(Engine::Utf8::CodePoints(value)) + "/" + std::to_string(kCharacterLimit);
  if (auto* submit = submitButton.Get()) submit->SetInteractable(!value.empty());
}

// Locks or unlocks all four controls together, close included, so the form can't be closed with
// its own button while a message is on its way.
void SupportInterface::SetControlsInteractable(bool interactable) {
  if (auto* topics = categoryDropdown.Get()) topics->interactable = interactable;
  if (auto* input = messageInputField.Get()) input->interactable = interactable;
  if (auto* submit = submitButton.Get()) submit->SetInteractable(interactable);
  if (auto* close = closeButton.Get()) close->SetInteractable(interactable);
}

void SupportInterface::OnSubmitClicked() {
  // A missing drop-down or message field gives an empty string, and the request is still sent.
  const std::string topic = categoryDropdown ? categoryDropdown->SelectedText() : std::string();
  SetControlsInteractable(false);
  const std::string message = messageInputField ? messageInputField->text() : std::string();
  // No callback is passed for this copy, so the reply below has to judge its chances from the
  // network state.
  Common::Core::API::MotherAPI::PostSupportRequest(topic, message);
  const auto user = Persistence::UserDetails();
  SupportManager::RequestSupport(user.formattedName, user.qvid, Common::Core::AppConstants::AppName, topic, message,
                                 [self = Engine::Ref<SupportInterface>(this)](bool isSuccess, std::string) {
                                   // The form may have been destroyed while the request was
                                   // running; the Ref then gives null and there is nothing left to
                                   // update.
                                   SupportInterface* form = self.Get();
                                   if (!form) return;
                                   // With a network the backend's own copy is on its way, so a failed chat post still
                                   // closes the form; without one nothing went out, and the text must not be lost.
                                   if (isSuccess || Common::Core::API::Connection::IsNetworkReachable()) {
                                     form->Close();
                                     return;
                                   }
                                   // Submit can be unlocked without looking at the text: it could
                                   // only be pressed with a message present, and the field was
                                   // locked since then.
                                   form->SetControlsInteractable(true);
                                   UserAlert::Show(UserAlert::LabelType::Default, kNotSentText, true, false, {}, {}, "OK");
                                 });
}

// Destroys the whole object rather than hiding it, so the typed text goes with it; that is why the
// reply closes the form only when a copy is thought to have gone out.
void SupportInterface::Close() { Engine::Destroy(gameObject()); }

}  // namespace Common::Support
