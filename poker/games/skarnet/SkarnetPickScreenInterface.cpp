/*
 * Holds the pick screen in a per-type instance slot from Awake to OnDestroy and flips the bonus
 * flag on button clicks; a click and a reset both redraw the button's alpha from the new flag.
 */
#include "poker/games/skarnet/SkarnetPickScreenInterface.h"

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"

namespace Poker::Skarnet {

SkarnetPickScreenInterface* SkarnetPickScreenInterface::instance() {
  return Engine::InstanceSlot<SkarnetPickScreenInterface>::Get();
}

void SkarnetPickScreenInterface::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  Engine::InstanceSlot<SkarnetPickScreenInterface>::Set(this);
  SetActivateBonusButtonColour(false);
}

void SkarnetPickScreenInterface::OnDestroy() {
  Engine::InstanceSlot<SkarnetPickScreenInterface>::Release(this);
  UpdatedPickScreenInterfaceBehaviour::OnDestroy();
}

void SkarnetPickScreenInterface::ConfigureButtons() {
  UpdatedPickScreenInterfaceBehaviour::ConfigureButtons();
  if (Engine::Button* button = activateBonusButton.Get()) button->onClick.AddListener([this] { ActivateBonusClicked(); });
}

void SkarnetPickScreenInterface::SetActivateBonusButtonColour(bool on) {
  Engine::Button* button = activateBonusButton.Get();
  Engine::Image* image = button != nullptr ? button->image() : nullptr;
  // Covers a missing button as well as a button without an image, so Awake may run before the
  // button is assigned; AddActivateBonus colours it again afterwards.
  if (image == nullptr) return;
  // Works on a copy so that only alpha changes and the tint stays.
  Engine::Color colour = image->color;
  colour.a = on ? 1.0f : kOffAlpha;
  image->color = colour;
}

void SkarnetPickScreenInterface::ActivateBonusClicked() {
  isBonusGaffed = !isBonusGaffed;
  SetActivateBonusButtonColour(isBonusGaffed);
}

void SkarnetPickScreenInterface::ResetGaff() {
  isBonusGaffed = false;
  SetActivateBonusButtonColour(false);
}

}  // namespace Poker::Skarnet
