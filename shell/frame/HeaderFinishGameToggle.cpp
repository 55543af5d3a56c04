/*
 * Swaps the header between its profile area and a timed notice. The static calls reach the enabled
 * toggle through the instance slot, and one routine handle holds the running notice, so a press,
 * an early hide and the timeout all end in ShowProfile.
 */
#include "shell/frame/HeaderFinishGameToggle.h"

#include "engine/core/InstanceSlot.h"

namespace Common::Mother::Universal::Game {

HeaderFinishGameToggle* HeaderFinishGameToggle::Instance() {
  return Engine::InstanceSlot<HeaderFinishGameToggle>::Get();
}

void HeaderFinishGameToggle::OnEnable() {
  Engine::InstanceSlot<HeaderFinishGameToggle>::Set(this);
  ShowProfile(true);
}

void HeaderFinishGameToggle::OnDisable() { Engine::InstanceSlot<HeaderFinishGameToggle>::Release(this); }

void HeaderFinishGameToggle::ShowProfile(bool show) {
  if (profile) profile->SetActive(show);
  if (finishHand) finishHand->SetActive(!show);
  for (const auto& notice : windowNotices)
    if (notice) notice->SetActive(!show);
}

void HeaderFinishGameToggle::ShowFinishHandPrompt() {
  HeaderFinishGameToggle* toggle = Instance();
  if (toggle == nullptr) return;
  // The old wait must stop first: a notice 2 seconds old would otherwise bring the profile back 1
  // second into the new one.
  toggle->StopRoutine(toggle->promptCoroutine_);
  toggle->promptCoroutine_ = toggle->StartRoutine(toggle->ShowNotice());
}

void HeaderFinishGameToggle::HideFinishHandPrompt() {
  HeaderFinishGameToggle* toggle = Instance();
  if (toggle == nullptr) return;
  toggle->StopRoutine(toggle->promptCoroutine_);
  toggle->ShowProfile(true);
}

Engine::Routine HeaderFinishGameToggle::ShowNotice() {
  ShowProfile(false);
  co_await Engine::Seconds(kNoticeSeconds);
  ShowProfile(true);
}

}  // namespace Common::Mother::Universal::Game
