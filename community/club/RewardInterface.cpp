/*
 * Shows a reward and its reason, and lets the player share the picture or close the pop-up.
 * Starting wires the buttons and asks the hub to refresh the user info. Show fills the texts,
 * keeps the picture address for a later share, asks for ads to be hidden and makes the buttons
 * pressable.
 */
#include "community/club/RewardInterface.h"

#include "backend/BackendHooks.h"
#include "community/share/SocialManager.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"

namespace Common::Core::AppUI {

using Common::Mother::Gamification::SocialManager;

RewardInterface* RewardInterface::Instance() { return Engine::InstanceSlot<RewardInterface>::Get(); }

void RewardInterface::OnEnable() { Engine::InstanceSlot<RewardInterface>::Set(this); }
void RewardInterface::OnDisable() { Engine::InstanceSlot<RewardInterface>::Release(this); }

void RewardInterface::Start() {
  if (auto* close = closeButton.Get()) close->SetListener([this] { Close(); });
  if (auto* share = shareButton.Get()) share->SetListener([this] { OnShareClicked(); });
  // The hub's heading shows the new points at once.
  AppHooks::Call(Common::Core::API::BackendHooks::hub.UpdateUserInfo);
}

// A text widget that is not set is skipped, but the picture address is stored and the buttons are
// enabled in either case.
void RewardInterface::Show(const std::string& reward, const std::string& reason, const std::string& imageUrl) {
  if (auto* line = rewardText.Get()) line->text = reward;
  if (auto* line = reasonText.Get()) line->text = reason;
  rewardImageURL = imageUrl;
  PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinHideAds, 0);
  SetButtonsInteractable(true);
}

// Both buttons stay off until the share reports its result, so neither a second share nor a press
// on Close can get in between.
void RewardInterface::OnShareClicked() {
  SetButtonsInteractable(false);
  SocialManager::ShareFacebook("", rewardImageURL, [self = Engine::Ref<RewardInterface>(this)](SocialManager::ResultType) {
    // Sent outside the pop-up check, so ads are asked back even when the pop-up was destroyed
    // during the share.
    PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinShowAds, 0);
    if (RewardInterface* popup = self.Get()) popup->Close();
  });
}

void RewardInterface::Close() { Engine::Destroy(gameObject()); }

void RewardInterface::SetButtonsInteractable(bool interactable) {
  if (auto* share = shareButton.Get()) share->SetInteractable(interactable);
  if (auto* close = closeButton.Get()) close->SetInteractable(interactable);
}

}  // namespace Common::Core::AppUI
