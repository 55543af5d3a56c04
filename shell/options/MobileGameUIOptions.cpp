/*
 * Runs the phone's folding button list and its camera-zoom button. ToggleFold switches between
 * Fold, which hides the list and closes the windows, and Unfold, which shows what the access level
 * allows. The fold and zoom flags are shared by the whole class, so other code reads them through
 * static methods without an instance. UpdateAvailableOptions and SetGameModeToggleEnabled check
 * the fold flag, since the base calls them at moments unrelated to folding. Full screen itself is
 * only broadcast here; listeners do the zooming.
 */
#include "shell/options/MobileGameUIOptions.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "shell/frame/InGameUIHooks.h"

namespace Common::Mother::Universal::Game {

namespace {

struct ClassWide {
  bool open = false;
  bool fullScreen = false;
};
ClassWide classWide;
const bool registered = Engine::Statics::Register([] { classWide = {}; });

// Width over height: 1920x1080 gives about 1.78 and 1024x768 about 1.33, so of these only the
// first reaches kFullScreenAspect. A height of zero gives 0, which counts as too narrow and avoids
// the division.
float ScreenAspect() {
  return Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) / Engine::Screen::height() : 0;
}

}  // namespace

bool MobileGameUIOptions::AspectRatioDetector::IsTablet() { return ScreenAspect() < kFullScreenAspect; }

bool MobileGameUIOptions::AspectRatioDetector::IsFourByThreeAspectRatio() {
  const Engine::Camera* camera = Engine::Camera::main();
  // Measures the main camera, not the screen, and accepts anything narrower than 1.7: 4:3 (1.33)
  // and 16:10 (1.6) pass, 16:9 (1.78) does not. Without a main camera the answer is false.
  return camera != nullptr && camera->aspect() < SixteenByNineAspectRatio;
}

MobileGameUIOptions* MobileGameUIOptions::Instance() { return Engine::InstanceSlot<MobileGameUIOptions>::Get(); }
bool MobileGameUIOptions::Open() { return classWide.open; }
bool MobileGameUIOptions::FullScreen() { return classWide.fullScreen; }

bool MobileGameUIOptions::WideEnoughForFullScreen() { return ScreenAspect() >= kFullScreenAspect; }

void MobileGameUIOptions::OnEnable() {
  Engine::InstanceSlot<MobileGameUIOptions>::Set(this);
  // Disabling leaves the shared open flag as it was, so each enabling starts by folding; otherwise
  // a list left unfolded would still count as open.
  Fold();
  GameUIOptions::OnEnable();
  clicks_.Bind(optionsBtn, [this] { ToggleFold(); });
  clicks_.Bind(openOptionsBtn, [this] { ToggleFold(); });
  clicks_.Bind(leaderBtn, [this] { ToggleWindow(leaderboard.Get()); });
  clicks_.Bind(chatBtn, [this] { ToggleWindow(chat.Get()); });
  if (WideEnoughForFullScreen()) clicks_.Bind(fullScreenBtn, [this] { ToggleFullScreen(); });
  using Common::Core::AppUI::InGameUIHooks;
  if (menuBtn && !WideEnoughForFullScreen()) {
    clicks_.Bind(menuBtn, [] { Common::Core::AppHooks::Call(InGameUIHooks::panels.OpenSideMenu); });
    // Remembers the claim so that OnDisable gives back the menu button only if this panel took it,
    // whatever the screen's shape is by then.
    holdsMenu_ = true;
    Common::Core::AppHooks::Call(InGameUIHooks::panels.FrameHoldsMenuButton, true);
  }
}

void MobileGameUIOptions::OnDisable() {
  Engine::InstanceSlot<MobileGameUIOptions>::Release(this);
  if (holdsMenu_) {
    holdsMenu_ = false;
    Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::panels.FrameHoldsMenuButton, false);
  }
  GameUIOptions::OnDisable();
}

void MobileGameUIOptions::ToggleFold() {
  if (classWide.open) {
    Fold();
  } else {
    Unfold();
  }
}

void MobileGameUIOptions::Unfold() {
  // Set before the update, which returns early for a folded list and would leave the buttons
  // hidden.
  classWide.open = true;
  UpdateAvailableOptions(CurrentAccessLevel());
  if (windowBackground) windowBackground->SetActive(true);
}

void MobileGameUIOptions::Fold() {
  classWide.open = false;
  // openOptionsBtn, fullScreenBtn and menuBtn are left out of this list: folding does not hide
  // them, and openOptionsBtn is what unfolds the list again.
  for (const Engine::Ref<Engine::Button>* button :
       {&signInBtn, &signUpBtn, &gameModeBtn, &paytablesBtn, &chatBtn, &leaderBtn, &optionsBtn})
    Show(*button, false);
  CloseAllWindows();
}

void MobileGameUIOptions::CloseAllWindows() {
  GameUIOptions::CloseAllWindows();
  if (leaderboard) leaderboard->SetActive(false);
  if (chat) chat->SetActive(false);
}

void MobileGameUIOptions::UpdateAvailableOptions(UserAccessLevel level) {
  if (fullScreenBtn) {
    GameUIController* frame = GameUIController::Instance();
    Engine::Log::Info("MobileGameUIOptions: UI mode ",
                      frame != nullptr && frame->GetUIMode() == GameUIController::UIMode::Tablet ? "Tablet" : "Mobile");
    Show(fullScreenBtn, WideEnoughForFullScreen());
  }
  if (menuBtn) Show(menuBtn, !WideEnoughForFullScreen());
  // The buttons above do not depend on folding; those below do. Without this return, a login
  // change would bring out the buttons of a folded list.
  if (!classWide.open) return;
  GameUIOptions::UpdateAvailableOptions(level);
  Show(chatBtn, true);
  Show(leaderBtn, true);
  Show(optionsBtn, true);
}

// The base's Start calls this while the list is normally folded, so the setting alone must not
// show the button.
void MobileGameUIOptions::SetGameModeToggleEnabled(bool enabled) { Show(gameModeBtn, enabled && classWide.open); }

void MobileGameUIOptions::ToggleGameMode() {
  GameUIOptions::ToggleGameMode();
  // Read after the base call, which asks the frame to switch modes, so the training object follows
  // the resulting mode.
  if (training) training->SetActive(GameUIController::CurrentPlayMode == GameUIController::PlayMode::Training);
}

void MobileGameUIOptions::SetTrackingMode() {
  SetLabel(GameUIController::PlayMode::Tracking);
  if (training) training->SetActive(false);
}

void MobileGameUIOptions::ToggleFullScreen() {
  // The camera's own state replaces the stored flag, because the zoom can end without this button.
  // If the flag still says true but the camera is already out, the press zooms in rather than
  // sending a second zoom-out.
  classWide.fullScreen = Common::Core::AppHooks::Call(Common::Core::AppHooks::shell.IsCameraZoomed, false);
  using Common::Core::Messenger;
  using Common::Core::MessengerMessageType;
  if (classWide.fullScreen) {
    classWide.fullScreen = false;
    SetFullscreenColour(false);
    Messenger<bool>::Broadcast(MessengerMessageType::SollarinCameraZoomOut, true);
  } else {
    classWide.fullScreen = true;
    SetFullscreenColour(true);
    Messenger<bool>::Broadcast(MessengerMessageType::SollarinCameraZoomIn, true);
  }
}

void MobileGameUIOptions::SetFullscreenColour(bool zoomed) {
  if (!fullScreenBtn) return;
  if (auto* image = fullScreenBtn->gameObject()->GetComponent<Engine::Image>())
    image->color = Engine::Color{1, 1, 1, zoomed ? kZoomedAlpha : 1.0f};
  // The camera zoom drops out of full screen by itself when an overlay opens, so the label follows here too, or
  // it would offer the way out of a full screen that has ended.
  if (Engine::Text* label = fullScreenBtn->gameObject()->GetComponentInChildren<Engine::Text>())
    label->text = zoomed ? kExitFullScreenLabel : kFullScreenLabel;
}

}  // namespace Common::Mother::Universal::Game
