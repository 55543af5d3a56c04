/*
 * Adds a toggle to the pick screen that switches the bonus manager's win rate between forced and
 * fair. A click passes the permission check, flips the flag, relights the button and hands the
 * flag to the manager. The button's alpha mirrors the flag, so ResetGaff changes both.
 */
#include "poker/games/tavernix/TavernixPickScreenInterface.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/tavernix/TavernixBonusManager.h"

namespace Poker::Tavernix {

TavernixPickScreenInterface* TavernixPickScreenInterface::Instance() {
  return Engine::InstanceSlot<TavernixPickScreenInterface>::Get();
}

void TavernixPickScreenInterface::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  Engine::InstanceSlot<TavernixPickScreenInterface>::Set(this);
  SetActivateBonusButtonColour(false);
}

void TavernixPickScreenInterface::OnDestroy() {
  Engine::InstanceSlot<TavernixPickScreenInterface>::Release(this);
  UpdatedPickScreenInterfaceBehaviour::OnDestroy();
}

void TavernixPickScreenInterface::ConfigureButtons() {
  UpdatedPickScreenInterfaceBehaviour::ConfigureButtons();
  // Each call adds a listener, and a click toggles, so two listeners on one button would cancel
  // each other out.
  if (Engine::Button* button = activateBonusButton.Get()) button->onClick.AddListener([this] { ActivateBonusClicked(); });
}

void TavernixPickScreenInterface::ActivateBonusClicked() {
  // Forcing an outcome is a test tool: a tracked round, or a build that forbids forcing, keeps the fair rate.
  if (!Common::Core::GaffChecker::CanGaff() || RoundServices::Get().IsTrackingPlay()) {
    Engine::Log::Info("TavernixPickScreenInterface: forcing is not allowed in this play");
    return;
  }
  isBonusGaffed = !isBonusGaffed;
  SetActivateBonusButtonColour(isBonusGaffed);
  if (TavernixBonusManager* manager = TavernixBonusManager::Instance()) manager->SetMutliplierWinRateGaff(isBonusGaffed);
}

void TavernixPickScreenInterface::SetActivateBonusButtonColour(bool lit) {
  Engine::Button* button = activateBonusButton.Get();
  // The button is optional, so Awake may ask for the dim look before there is one to tint.
  if (button == nullptr || button->image() == nullptr) return;
  button->image()->color.a = lit ? 1.0f : kDimAlpha;
}

void TavernixPickScreenInterface::ResetGaff() {
  // Only the flag and the look change here; the manager's win rate has its own reset,
  // ResetMultiplierWinRateGaff.
  isBonusGaffed = false;
  SetActivateBonusButtonColour(false);
}

}  // namespace Poker::Tavernix
