/*
 * Switches a button's normal sprite, disabled sprite and tint independently, so one
 * half-configured part does not hold back the others.
 */
#include "hub/accounts/AppTypeButtonController.h"

#include "engine/ui/Image.h"

namespace Common::Mother::Universal::App {

namespace {
// Only zero in all four channels counts as unset, so opaque black {0, 0, 0, 1} is still applied.
bool IsSet(const Engine::Color& colour) { return colour.r != 0 || colour.g != 0 || colour.b != 0 || colour.a != 0; }
}  // namespace

void AppTypeButtonController::Apply(Common::Core::App::AppType appType) {
  if (!btn) return;
  const bool keno = appType == Common::Core::App::AppType::Varnello;
  Engine::Image* image = btn->image();
  if (image && pokerBtn && kenoBtn) image->sprite = keno ? kenoBtn : pokerBtn;
  if (pokerInactiveBtn && kenoInactiveBtn) btn->spriteState.disabledSprite = keno ? kenoInactiveBtn : pokerInactiveBtn;
  if (image && IsSet(pokerColour) && IsSet(kenoColour)) image->color = keno ? kenoColour : pokerColour;
}

}  // namespace Common::Mother::Universal::App
