/*
 * Runs a one-question dialog: Show fills the texts and stores the callback, a press goes through
 * Answer, which hands over the choice, and then the object is destroyed. Both buttons share
 * Answer, so the rule of a single reply lives in one place. The enabled pop-up registers itself in
 * an instance slot, through which other code can reach it.
 */
#include "community/club/RedeemInterface.h"

#include <utility>

#include "engine/core/InstanceSlot.h"
#include "engine/io/Invariant.h"
#include "foundation/loading/Loader.h"

namespace Common::Core::AppUI {

using Loader = Common::Core::Loading::New::Loader;

RedeemInterface* RedeemInterface::Instance() { return Engine::InstanceSlot<RedeemInterface>::Get(); }

void RedeemInterface::OnEnable() { Engine::InstanceSlot<RedeemInterface>::Set(this); }
void RedeemInterface::OnDisable() { Engine::InstanceSlot<RedeemInterface>::Release(this); }

void RedeemInterface::Start() {
  if (auto* confirm = confirmButton.Get()) confirm->SetListener([this] { OnConfirmClicked(); });
  if (auto* close = closeButton.Get()) close->SetListener([this] { OnCloseClicked(); });
}

// A value of 5000 reads as "5,000" in the heading. The buttons are made pressable again at the end
// because Answer switches them off.
void RedeemInterface::Show(const std::string& product, int value, std::function<void(bool)> callback) {
  if (auto* heading = headingText.Get())
    heading->text = "You are about to redeem <b>" + Engine::Invariant::N0(value) + "</b> points for";
  if (auto* line = productText.Get()) line->text = product;
  if (auto* info = infoText.Get())
    info->text = "The points are taken from your balance at once. Rewards are play credits and carry no cash value.";
  resultCallback = std::move(callback);
  if (auto* confirm = confirmButton.Get()) confirm->SetInteractable(true);
  if (auto* close = closeButton.Get()) close->SetInteractable(true);
}

// The callback is taken before it runs, so a second press in the same frame (before the pop-up goes) cannot
// answer twice.
void RedeemInterface::Answer(bool confirmed) {
  std::function<void(bool)> callback = std::exchange(resultCallback, {});
  if (auto* confirm = confirmButton.Get()) confirm->SetInteractable(false);
  if (auto* close = closeButton.Get()) close->SetInteractable(false);
  // The callback is empty if a button is pressed before Show was called, and calling an empty
  // std::function would throw.
  if (callback) callback(confirmed);
}

void RedeemInterface::OnConfirmClicked() {
  // Answer uses the buttons and the stored callback, so it has to come before the object is
  // destroyed.
  Answer(true);
  Engine::Destroy(gameObject());
}

void RedeemInterface::OnCloseClicked() {
  Answer(false);
  Loader::UnloadAdditiveScene(Loader::AdditiveSceneType::PlayersClubRedeem);
  Engine::Destroy(gameObject());
}

}  // namespace Common::Core::AppUI
