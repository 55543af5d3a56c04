/*
 * Blinks an image and its children through one delayed call followed by an endless routine. The
 * image's enabled flag is the on/off state: FlashImage flips it and Cycle reads it to choose the
 * next wait.
 */
#include "shell/effects/BetNagFlasher.h"

#include "engine/core/GameObject.h"

namespace Common::Core::UI {

void BetNagFlasher::OnEnable() {
  image = gameObject()->GetComponent<Engine::Image>();
  if (image) image->SetEnabled(false);
  text = gameObject()->GetComponentInChildren<Engine::Text>(true);
  SetChildren(false);
  Invoke("StartFlash", [this] { StartFlash(); }, timeDelayOnStart);
}

void BetNagFlasher::OnDisable() {
  CancelInvoke("StartFlash");
  CancelInvoke("FlashImage");
  if (cycle_) StopRoutine(cycle_);
  cycle_ = {};
}

void BetNagFlasher::SetText(const std::string& hint) {
  if (text) text->text = hint;
}

void BetNagFlasher::SetChildren(bool shown) {
  for (const auto& child : gameObject()->children()) child->SetActive(shown);
}

void BetNagFlasher::FlashImage() {
  if (!image) return;
  image->SetEnabled(!image->enabled());
  SetChildren(image->enabled());
}

void BetNagFlasher::StartFlash() {
  FlashImage();
  // A repeated StartFlash replaces the running cycle; two cycles at once would flip the same image
  // out of step.
  if (cycle_) StopRoutine(cycle_);
  cycle_ = StartRoutine(Cycle());
}

Engine::Routine BetNagFlasher::Cycle() {
  while (true) {
    // With the default times a shown hint waits 2 seconds and a hidden one 9.
    co_await Engine::Seconds(IsShowing() ? timeOn : timeOff);
    FlashImage();
  }
}

}  // namespace Common::Core::UI
