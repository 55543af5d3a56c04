/*
 * Runs a button's fade cycle: a press brightens it, the finished fade-in schedules the fade-out,
 * and an open game menu holds that schedule back by polling. Each new fade first kills the running
 * one on the same canvas group.
 */
#include "shell/options/OptionButtonFader.h"

#include "engine/anim/Tweens.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/MobileGameUIOptions.h"

namespace Common::Mother::Universal::Game {

namespace {
constexpr const char* kFadeOut = "FadeOut";

bool MenuOpen() {
  const Common::Core::UI::GameMenu* menu = Common::Core::UI::GameMenu::GetInstance();
  return menu != nullptr && menu->IsOpen();
}
}  // namespace

void OptionButtonFader::Awake() {
  btn = gameObject()->GetComponent<Engine::Button>();
  canvas = gameObject()->GetComponent<Engine::CanvasGroup>();
  if (btn) btn->onClick.AddListener([this] { FadeIn(); });
}

void OptionButtonFader::Start() { Invoke([this] { ScheduleFadeOut(); }, kFirstScheduleDelay); }

void OptionButtonFader::FadeIn() {
  // Drops the pending fade-out by its name, so a press restarts the full delay.
  CancelInvoke(kFadeOut);
  if (!canvas) return;
  Engine::Tweens::Kill(canvas.Get());
  // The tween's callback holds a Ref and tests it, since the fader may be gone when the fade
  // completes.
  Engine::Tweens::Fade(canvas.Get(), 1.0f, kFadeInSeconds).OnComplete([self = Engine::Ref<OptionButtonFader>(this)] {
    if (self) self->ScheduleFadeOut();
  });
}

void OptionButtonFader::ScheduleFadeOut() {
  if (MenuOpen()) {
    StartRoutine(WaitForMenuToClose());
    return;
  }
  Invoke(kFadeOut, [this] { FadeOut(); }, kFadeOutDelay);
}

Engine::Routine OptionButtonFader::WaitForMenuToClose() {
  while (MenuOpen()) co_await Engine::Seconds(kMenuCheckSeconds);
  ScheduleFadeOut();
}

void OptionButtonFader::FadeOut() {
  // A skipped fade-out is not rescheduled here; the next press starts the cycle again.
  if (MobileGameUIOptions::Open() || !canvas) return;
  Engine::Tweens::Kill(canvas.Get());
  Engine::Tweens::Fade(canvas.Get(), kFadedAlpha, kFadeOutSeconds);
}

}  // namespace Common::Mother::Universal::Game
