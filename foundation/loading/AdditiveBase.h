#pragma once
// AdditiveBase: the base of every pop-up and additive-scene controller. Its canvas group's alpha shows or hides
// the whole thing; closing it for good destroys a pop-up's object (the pop-up loader hears that through the
// object's PopupClose) or unloads the additive scene of its type through the loader.
//
// Lifecycle: every enable looks the canvas group up again; an override of OnEnable that needs the group calls
// AdditiveBase::OnEnable first. OnUnload runs just before the pop-up goes; subclasses release their own things
// there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/loading/StreamingSceneController.h"

namespace Common::Core {

class AdditiveBase : public Engine::Behaviour {
 public:
  using AdditiveSceneType = Common::Streaming::StreamingSceneController::AdditiveSceneType;

  virtual AdditiveSceneType GetSceneType() const = 0;

  // Alpha 1 when shown, 0 when hidden; hiding with unloadOnInactive also unloads. Nothing else changes.
  void SetActive(bool e, bool unloadOnInactive);
  // OnUnload, then a pop-up destroys its own object and an additive scene is unloaded by the loader.
  void Unload();

  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

 protected:
  void OnEnable() override;
  virtual void OnUnload() {}

  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Common::Core
