#pragma once
// AdditiveSceneController: a closable pop-up of an additive scene. When enabled it binds its close button to
// Close and shows its container; Close hides the container and unloads the additive scenes of its own type.
// Subclasses name the type (GetSceneType, from the base) and may extend Close.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Core::AppUI {

class AdditiveSceneController : public AdditiveBase {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Button> closeBtn;

  virtual void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle closeListener_;
};

}  // namespace Common::Core::AppUI
