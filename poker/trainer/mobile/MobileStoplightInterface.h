#pragma once
// MobileStoplightInterface: the phone form of the advice light's panel. It sits in a collapsible mini-window
// (the first WindowController among its children): the subheading says how to expand or collapse it, and a hand
// icon fades in and slides to and fro to draw the eye whenever the panel or the window opens.
//
// Touch icon, every time it is shown: stop its tweens and put it at rest (touchIconStartX, alpha 0); after 0.6 s
// fade in over 1 s; then slide to touchIconEndX, back and out again, 2 s each; then fade out over 1 s.
//
// Differences from the panel: small cards are dealt only in training mode (the shell's game mode, when a shell
// exists); below the maximum bet both contents hide behind the cover; the training panel shows every object
// below it except those whose names contain "IMG_Min" or "IMG_Max" (the window's own heading pictures).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"

namespace Common::UI {
class WindowController;
}

namespace Common::Mobile {

class MobileStoplightInterface : public Common::Stoplight::StopLightInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> touchIcon;  // carries an image
  float touchIconStartX = -72;
  float touchIconEndX = 72;
  Engine::Ref<Engine::Text> subheadingText;
  std::string expandSubheading = "Tap here to maximize";
  std::string shrinkSubheading = "Tap here to minimize";

  void OnTrainingModeWindowStateChange(bool expanded);
  void ShowTouchIcon();
  void HideTouchIcon();

  void OnPaytableSet(Poker::Paytable* paytable) override;
  void CheckIfStoplightEnabled() override;
  void ShowTrainingModePanel() override;
  void CardDealt(int slot, const Poker::Card& card) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Common::UI::WindowController* Window() const;
  Engine::EventHandle windowHandle_{};
  Engine::Ref<Common::UI::WindowController> window_;
};

// NoStoplightOverride: in a scene without a light panel, answers every CheckStopLight with ReallyDraw. It looks
// for a panel half a second after it is enabled.
class NoStoplightOverride : public Engine::Behaviour {
 public:
  bool listenerActive = false;

  void CheckIfStoplightExists();
  void OverrideStoplight(float ignored);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Common::Mobile
