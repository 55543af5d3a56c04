/*
 * Keeps a player's code and link in two strings, shows them in labels and offers them to the
 * clipboard and to a Facebook share. Enabling the pop-up enters it in the instance slot, starts
 * the login watch and fills the strings; a login replaces them and a logout puts them back to
 * their starting state. The buttons act on the strings, not on the labels. Show works on an
 * instance that is already enabled and does not create one.
 */
#include "community/club/ReferralInterface.h"

#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "backend/PublicConstants.h"
#include "community/share/SocialManager.h"
#include "engine/core/InstanceSlot.h"
#include "engine/platform/Clipboard.h"
#include "foundation/PublicMessenger.h"

namespace Common::Core::AppUI {

using Common::Core::API::APIInterface;
using Common::Core::API::Persistence;
using Common::Mother::Gamification::SocialManager;

namespace {
// The placeholder {0} stays in the text literally; LinkFor builds the real link itself and does
// not fill this pattern in.
std::string Pattern() { return Common::Core::API::PublicConstants::BaseServerUrl() + "?u={0}"; }
}  // namespace

ReferralInterface* ReferralInterface::Instance() { return Engine::InstanceSlot<ReferralInterface>::Get(); }

// For id 42 the result is the server root followed by "?u=42".
std::string ReferralInterface::LinkFor(int qvid) {
  return Common::Core::API::PublicConstants::BaseServerUrl() + "?u=" + std::to_string(qvid);
}

// Has to run before OnEnable, since it would otherwise wipe the code and link that OnLogin has
// just filled in.
void ReferralInterface::Awake() {
  referID.clear();
  referURL = Pattern();
}

void ReferralInterface::Start() {
  if (auto* copyId = copyIDButton.Get()) copyId->onClick.AddListener([this] { OnCopyIDClicked(); });
  if (auto* copyUrl = copyURLButton.Get()) copyUrl->onClick.AddListener([this] { OnCopyURLClicked(); });
  if (auto* share = shareButton.Get()) share->SetListener([this] { OnShareClicked(); });
  if (auto* close = closeButton.Get()) close->SetListener([this] { Close(); });
}

void ReferralInterface::OnEnable() {
  Engine::InstanceSlot<ReferralInterface>::Set(this);
  loginWatch_.Start([this] { OnLogin(); }, [this] { OnLogout(); });
  // Called directly too, so that a player who is already signed in sees the code without a new
  // login.
  OnLogin();
}

void ReferralInterface::OnDisable() {
  Engine::InstanceSlot<ReferralInterface>::Release(this);
  loginWatch_.Stop();
}

void ReferralInterface::OnLogin() {
  // Without a valid user the strings and labels keep what they had.
  if (!APIInterface::UserValid()) return;
  const int qvid = Persistence::Login().qvid;
  referID = std::to_string(qvid);
  referURL = LinkFor(qvid);
  if (auto* code = codeText.Get()) code->text = referID;
  if (auto* link = linkText.Get()) link->text = referURL;
}

void ReferralInterface::OnLogout() {
  referID.clear();
  referURL = Pattern();
}

void ReferralInterface::OnCopyIDClicked() { Engine::Clipboard::SetText(referID); }
void ReferralInterface::OnCopyURLClicked() { Engine::Clipboard::SetText(referURL); }

void ReferralInterface::OnShareClicked() {
  SetButtonsInteractable(false);
  // The pop-up may be gone by the time the share reports back, so the callback holds a Ref and
  // looks it up again instead of relying on a bare this. The result itself is ignored: each one
  // closes the pop-up.
  SocialManager::ShareFacebook(referURL, "", [self = Engine::Ref<ReferralInterface>(this)](SocialManager::ResultType) {
    if (ReferralInterface* popup = self.Get()) popup->Close();
  });
}

void ReferralInterface::Close() { Engine::Destroy(gameObject()); }

void ReferralInterface::Show() {
  ReferralInterface* popup = Instance();
  if (!popup) return;
  PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinHideAds, 0);
  popup->SetButtonsInteractable(true);
}

// The two copy buttons are left out, so copying still works during a share.
void ReferralInterface::SetButtonsInteractable(bool interactable) {
  if (auto* share = shareButton.Get()) share->SetInteractable(interactable);
  if (auto* close = closeButton.Get()) close->SetInteractable(interactable);
}

}  // namespace Common::Core::AppUI
