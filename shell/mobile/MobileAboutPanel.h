#pragma once
// MobileAboutPanel: the about panel of the side bar; closed once it wakes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Common::Mobile::Core::UI {

class MobileAboutPanel : public Engine::Behaviour {
 public:
  static MobileAboutPanel* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Button> closeButton;

  void Open();
  void Close();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Mobile::Core::UI
