#pragma once
// MobileGameUIOptions: the phone options panel. Its buttons fold away behind an options button; unfolded it shows
// the buttons for the user's access level over a backdrop, plus the leaderboard and chat windows and, on screens
// at least 3:2 wide, a full-screen button that zooms the camera in and out. A window opens only while the list is
// unfolded, and folding closes it.
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "shell/options/GameUIOptions.h"

namespace Common::Mother::Universal::Game {

class MobileGameUIOptions : public GameUIOptions {
 public:
  static constexpr float kFullScreenAspect = 1.5f;
  static constexpr float kZoomedAlpha = 0.49019608f;  // 125/255
  // The full-screen button's label, out of full screen and in it (its first text below it, when it has one).
  static constexpr const char* kFullScreenLabel = "FULL SCREEN";
  static constexpr const char* kExitFullScreenLabel = "EXIT FULL SCREEN";

  struct AspectRatioDetector {
    static constexpr float SixteenByNineAspectRatio = 1.7f;
    static bool IsTablet();
    static bool IsFourByThreeAspectRatio();
  };

  static MobileGameUIOptions* Instance();
  static bool Open();
  static bool FullScreen();

  // ---- set in the scene
  Engine::Ref<Engine::Button> openOptionsBtn;
  Engine::Ref<Engine::Button> optionsBtn;
  Engine::Ref<Engine::Button> leaderBtn;
  Engine::Ref<Engine::Button> chatBtn;
  Engine::Ref<Engine::GameObject> leaderboard;
  Engine::Ref<Engine::GameObject> chat;
  Engine::Ref<Engine::GameObject> training;
  Engine::Ref<Engine::Button> fullScreenBtn;  // may be absent
  // The side menu's MORE, in FULL SCREEN's place where the screen offers none (may be absent): there the table
  // fills the area under the bar to the screen's edges, where the side bar's own button would lie over it.
  Engine::Ref<Engine::Button> menuBtn;

  void SetGameModeToggleEnabled(bool enabled) override;
  void ToggleGameMode() override;
  void UpdateAvailableOptions(UserAccessLevel level) override;
  void CloseAllWindows() override;
  void SetTrackingMode() override;
  // The button's look in and out of full screen: dimmed and labelled for the way out while zoomed.
  void SetFullscreenColour(bool zoomed);
  void ToggleFold();
  // Full screen is offered on screens at least kFullScreenAspect wide.
  static bool WideEnoughForFullScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unfold();
  void Fold();
  void ToggleFullScreen();
  bool holdsMenu_ = false;
};

}  // namespace Common::Mother::Universal::Game
