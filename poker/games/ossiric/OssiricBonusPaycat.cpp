/*
 * Drives one pay entry whose blink runs through a flag and a named timer. PrepForFlash arms the
 * flag, FlashIfWin spends it and starts the repeating Flash call, and StopFlash cancels that call
 * by the same name.
 */
#include "poker/games/ossiric/OssiricBonusPaycat.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Poker::Ossiric {

namespace {
constexpr const char* kFlash = "Flash";
}

void OssiricBonusPaycat::Awake() { button = gameObject()->GetComponent<Engine::Button>(); }

void OssiricBonusPaycat::SetValue(int val) {
  if (valueText) valueText->text = std::to_string(val);
}

void OssiricBonusPaycat::HideValue() {
  if (valueText) valueText->text = "BET UP";
}

void OssiricBonusPaycat::FlashIfWin() {
  if (!flash) return;
  flashing_ = true;
  InvokeRepeating(kFlash, [this] { Flash(); }, 0, kFlashSeconds);
  flash = false;
}

void OssiricBonusPaycat::Flash() {
  if (button) button->interactable = !button->interactable;
}

void OssiricBonusPaycat::StopFlash() {
  CancelInvoke(kFlash);
  flashing_ = false;
  // The blink can be cancelled while the button is off, so it is switched back on here.
  if (button) button->interactable = true;
}

void OssiricBonusPaycat::Dim(bool doDim) {
  if (dimHighlight) dimHighlight->SetActive(doDim);
}

}  // namespace Poker::Ossiric
