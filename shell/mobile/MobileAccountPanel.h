#pragma once
// MobileAccountPanel: the my-score panel of the side bar, kept across scene loads and hidden when it wakes; each
// time it is enabled it shows the current game's cabinet artwork (the error "No Glass Manager. No glass on MyScore
// panel." without an artwork source, and the previous artwork stays).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/mobile/MobilePanel.h"

namespace Common::Mobile::Core::UI {

class MobileAccountPanel : public MobilePanel {
 public:
  static constexpr const char* kNoGlass = "No Glass Manager. No glass on MyScore panel.";
  static MobileAccountPanel* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::Image> glass;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Common::Mobile::Core::UI
