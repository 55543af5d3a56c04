#pragma once
// MobilePanel: a phone panel with a close button and a full-screen backdrop that catches the touches behind it.
// Starts hidden with its close button wired to Close; Open shows the panel and the backdrop, Close hides both.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Common::Mobile::Core::UI {

class MobilePanel : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> raycastBlockPanel;

  void Open();
  void Close();

 protected:
  void Start() override;
};

}  // namespace Common::Mobile::Core::UI
