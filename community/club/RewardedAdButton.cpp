/*
 * Enabling wires the press to the players-club listener and the availability event to
 * SetAvailable; disabling undoes both, so the two have to stay a pair. The holder class only puts
 * itself in an instance slot on Awake and gives it up on OnDestroy.
 */
#include "community/club/RewardedAdButton.h"

#include "community/ads/AdManager.h"
#include "community/club/PlayersClubActionsListener.h"
#include "engine/core/InstanceSlot.h"

namespace Common::PlayersClub::Universal {

using Common::Core::Advertising::AdManager;

void RewardedAdButton::OnEnable() {
  bindings_.Bind(watchAdBtn, [] { PlayersClubActionsListener::RequestRewardedAd(); });
  availability_ = AdManager::rewardedAdAvailable.Add([this](bool available) { SetAvailable(available); });
  // Sets the starting state, so the button need not wait for the next availability event.
  SetAvailable(AdManager::IsRewardedAdAvailable());
}

void RewardedAdButton::OnDisable() {
  bindings_.Clear();
  AdManager::rewardedAdAvailable.Remove(availability_);
}

// Every change sets it again from the manager's own answer, which also asks for the connection.
void RewardedAdButton::SetAvailable(bool) {
  if (auto* button = watchAdBtn.Get()) button->interactable = AdManager::IsRewardedAdAvailable();
}

MotherRewardedAdButton* MotherRewardedAdButton::_instance() {
  return Engine::InstanceSlot<MotherRewardedAdButton>::Get();
}
void MotherRewardedAdButton::Awake() { Engine::InstanceSlot<MotherRewardedAdButton>::Set(this); }
void MotherRewardedAdButton::OnDestroy() { Engine::InstanceSlot<MotherRewardedAdButton>::Release(this); }

}  // namespace Common::PlayersClub::Universal
