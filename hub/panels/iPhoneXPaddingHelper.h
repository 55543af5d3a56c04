#pragma once
// iPhoneXPaddingHelper: moves a content container's notch-side edge in by genXPad while a notched phone lies in
// landscape (left edge for landscape left, right edge for landscape right) and restores the recorded offsets in
// any other orientation. On a device without a notch it removes itself at start and changes nothing.
//
// At start it also narrows the in-game menu's game-type grids by 20 in cell width (when the menu has at least
// two tabs), so the tabs still fit beside the notch. While enabled it follows the orientation listener.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mobile::iphoneX {

class iPhoneXPaddingHelper : public Engine::Behaviour {
 public:
  static constexpr float kMenuCellNarrowing = 20;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> contentContainer;

  Engine::Vector2 originalOffsetMin, originalOffsetMax;
  float genXPad = 64;
  Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::AutoRotation;
  bool initialised = false;

  static bool isGenX();
  void SetPadding(Engine::ScreenOrientation orientation);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NarrowGameMenuGrids();
  Engine::EventHandle orientation_;
};

}  // namespace Common::Mobile::iphoneX
